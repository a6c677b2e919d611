#pragma once

#include "game/flow/LevelBehaviour.h"

class ScissorsTool;

/// Cut every weed off a spinning plant. It cannot be lost, and it brings no pack.
class FidgetTrimLevelBehaviour : public LevelBehaviour {
public:
    struct Setup {
        Ref<ScissorsTool> scissorsTool;
    };

    explicit FidgetTrimLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Configure() override;
    void Complete(bool isSuccess, float delayTime) override;

private:
    void Awake() override;

    Setup _setup;
};
