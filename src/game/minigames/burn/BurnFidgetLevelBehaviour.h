#pragma once

#include "game/flow/LevelBehaviour.h"

class PickObjectBehaviour;

/// The mini-game in which broken toys are tapped off a conveyor belt into the fire.
class BurnFidgetLevelBehaviour : public LevelBehaviour {
public:
    struct Setup {
        Ref<PickObjectBehaviour> pickObjectBehaviour;
    };

    explicit BurnFidgetLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Configure() override;
    void Dispose() override;

private:
    Setup _setup;
};
