#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The coin of one press. It hops aside, flies to the counter, and pays when it lands.
class MegaPopItMovingCoin : public Component {
public:
    struct Setup {
        float startOffsetMultiplier = 0;   ///< How far it hops, on the screen.
        float targetOffsetMultiplier = 0;  ///< How far beside the target it lands.
    };

    explicit MegaPopItMovingCoin(Setup setup) : _setup(setup) {}

    /// Works on an inactive coin too: the first is made before the in-game panel has opened.
    void Move(Vec3 target);

    Event<> Landed;

private:
    void Land(int value);

    Setup _setup;
};
