#pragma once

#include <functional>
#include <vector>

#include "engine/core/Scope.h"
#include "game/minigames/burn/IHasTutorial.h"
#include "game/minigames/burn/IPremiumTool.h"

class BurnableItemBehaviour;
class ParticleSystem;
class ScoreBoardElement;

/// Runs the burning game: feeds the belt, throws tapped objects into the fire and counts the broken ones.
class PickObjectBehaviour : public Component, public IHasTutorial, public IPremiumTool {
public:
    struct Setup {
        float spawnInterval = 1.5f;      ///< Seconds.
        int weedsToWin = 10;             ///< Broken objects to burn.
        std::vector<Template> itemPool;  ///< Whole objects, each with a BurnableItemBehaviour.
        std::vector<Template> weedPool;  ///< Broken ones.
        Ref<Transform> spawnPoint;
        float spawnRange = 0;  ///< To either side, along the spawn point's right axis.
        Ref<Transform> endPoint;
        Ref<ParticleSystem> particle;  ///< Plays at every burn.
        Ref<ScoreBoardElement> scoreBoard;
    };

    explicit PickObjectBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// An object has been picked.
    static Event<>& OnPropClicked();

    void Initialize(std::function<void(bool)> levelEndCallback);
    void Complete(bool isSuccess);

    int BurnedWeed() const { return _burnedWeed; }
    /// Oldest first; one that has gone since the last spawn reads as empty.
    const std::vector<Ref<BurnableItemBehaviour>>& WeedsInScene() const { return _weedsInScene; }

    const TutorialData& GetTutorialData() const override { return _tutorialData; }
    void SwapToPremiumTool(const Template& tool) override { _setup.weedPool.at(0) = tool; }

private:
    void Update() override;
    Routine KeepSpawning();
    void Spawn();
    void OnPointerDown(Vec2 pointer);
    std::vector<Vec3> FlightPath(Vec3 start) const;
    void OnItemBurned(bool wasBroken);

    Setup _setup;
    std::function<void(bool)> _levelEndCallback;
    std::vector<Ref<BurnableItemBehaviour>> _weedsInScene;
    Ref<BurnableItemBehaviour> _currentItem;  ///< Picked by the present press.
    TutorialData _tutorialData;
    Scope _playing;
    int _burnedWeed = 0;
    bool _finished = false;
};
