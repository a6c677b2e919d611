#pragma once

#include "game/flow/LevelBehaviour.h"

class MatchFidgetController;

/// The mini-game in which toys are dragged into a box, two of a kind at a time.
class MatchFidgetLevelBehaviour : public LevelBehaviour {
public:
    struct Setup {
        Ref<MatchFidgetController> matchFidgetController;
    };

    explicit MatchFidgetLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Configure() override;
    void Complete(bool isSuccess, float delayTime) override;

private:
    Setup _setup;
};
