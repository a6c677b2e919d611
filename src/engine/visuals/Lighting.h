#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Lights the scene its own way for as long as it is enabled; of several, the latest holds. Without one, the
/// defaults do, under which an upward face shows just the colour it was given.
class Lighting : public Component {
public:
    struct Setup {
        Vec3 towardsLight{-0.56f, 0.76f, -0.33f};
        Vec3 key{0.52f, 0.52f, 0.47f};  ///< Linear light, as are `sky` and `ground`.
        Vec3 sky{0.48f, 0.48f, 0.53f};
        Vec3 ground{0.52f, 0.42f, 0.50f};
        float shadowStrength = 0.9f;      ///< The share of the key light that a shadow takes; 0 draws none.
        float shadowSoftness = 0.11f;     ///< World units.
        std::optional<Color> clearColor;  ///< In place of the camera's.
    };

    static const Setup& Current();

    explicit Lighting(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
};
