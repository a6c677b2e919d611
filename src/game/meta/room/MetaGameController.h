#pragma once

#include "engine/scene/Component.h"

class MetaGameBehaviour;
class MetaGameButtonElement;

/// Knows whether the player is in the room, and opens a run's first level there if it is a trading level.
class MetaGameController : public Component {
public:
    struct Setup {
        Ref<MetaGameBehaviour> metaGameBehaviour;
        Ref<MetaGameButtonElement> metaGameButton;
    };

    explicit MetaGameController(Setup setup) : _setup(std::move(setup)) {}

    bool IsMetaGameActive() const { return _isMetaGameActive; }
    void ToggleMetaGame(bool active);

private:
    void Awake() override;
    void Initialize();
    void OnLevelStarted();

    Setup _setup;
    bool _isMetaGameActive = false;
};
