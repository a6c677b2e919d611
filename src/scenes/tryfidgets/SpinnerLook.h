#pragma once

#include "engine/scene/Component.h"

class SpinnerBehaviour;
class WorldSprite;

/// Makes a spinner's turning a pleasure: smooth between the physics steps, with streaks and a purr that follow its
/// speed.
class SpinnerLook : public Component {
public:
    struct Setup {
        Ref<SpinnerBehaviour> spinner;
        Ref<WorldSprite> swirl;
    };

    explicit SpinnerLook(Setup setup) : _setup(std::move(setup)) {}

private:
    void FixedUpdate() override;
    void Update() override;

    Setup _setup;
    float _ahead = 0;      ///< Seconds that the frame is past the last physics step.
    float _sincePurr = 0;  ///< Degrees.
};
