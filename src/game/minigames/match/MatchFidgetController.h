#pragma once

#include <functional>
#include <vector>

#include "engine/core/Scope.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

class Collider;
class MatchBoxBehaviour;
class SelectibleItemBehaviour;

/// The objects of one play, in pairs: templates with a SelectibleItemBehaviour.
struct MatchItemListwithLevel {
    std::vector<Template> levelItems;
};

/// Runs the matching game: carries objects with the finger, fills the box's slots and sees the win.
class MatchFidgetController : public Component {
public:
    using Item = SelectibleItemBehaviour;

    struct Setup {
        Ref<MatchBoxBehaviour> matchBox;
        std::vector<MatchItemListwithLevel> allItems;
        std::vector<Ref<Transform>> spawnPoints;  ///< Below the controller; one for each object of a set.
        Ref<Collider> gameArea;
    };

    /// What is in the box's slots.
    struct Slots {
        Ref<Item> left;
        Ref<Item> right;
    };

    explicit MatchFidgetController(Setup setup) : _setup(std::move(setup)) {}

    void Initialize(std::function<void(bool)> levelEndCallback);
    void Complete(bool isSuccess);

    /// Gives an object to the box, which keeps it, collects it with its twin or throws it back.
    void PutOnSide(Item& item);
    void RemoveFromSide(const Item& item);
    bool InsideGameArea(Vec3 position) const;

    MatchBoxBehaviour& MatchBox() const { return *_setup.matchBox; }
    const Slots& Sides() const { return _sides; }
    const std::vector<Ref<Item>>& SpawnedItems() const { return _spawnedItems; }
    /// Where the finger pulls a held object.
    Vec3 ItemHoldPoint() const { return _itemHoldPoint; }
    bool IsCollecting() const { return _isCollecting; }

    /// An object has come to its twin in the box, or to a stranger.
    Event<bool> Judged;

private:
    void Update() override;
    void CreateItems();
    void OnPointerDown(Vec2 pointer);
    void OnDragging(Vec2 pointer);
    void OnPointerUp();
    void AimAt(Vec2 pointer);
    void SendToSpawnPoint(Item& item) const;
    Routine ThrowBack(Ref<Item> item);
    Routine Collect(Tween arrival);
    void SetEmpty() { _sides = {}; }

    Setup _setup;
    std::function<void(bool)> _levelEndCallback;
    std::vector<Ref<Item>> _spawnedItems;
    Slots _sides;
    Ref<Item> _currentItem;  ///< Held by the present press.
    Vec3 _itemHoldPoint{0};
    Scope _input;
    bool _isDragging = false;
    bool _isCollecting = false;
};
