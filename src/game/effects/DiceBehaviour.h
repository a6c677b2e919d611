#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

enum class SideValues { One = 1, Two, Three, Four, Five, Six };

/// A die that lives for one roll, whose outcome is given.
class DiceBehaviour : public Component {
public:
    struct Side {
        Vec3 rotation{0};  ///< The Euler angles that turn this face up.
        SideValues side = SideValues::One;
    };

    struct Setup {
        std::vector<Side> sides;
    };

    explicit DiceBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// Tumbles twice and settles, in `duration` seconds each. A second later it calls back and is gone.
    void Roll(int endValue, float duration, Owner owner, Action onDiceDestroyed);
    /// Zero for a value that no side carries.
    Vec3 GetRotation(int endValue) const;

private:
    Setup _setup;
};
