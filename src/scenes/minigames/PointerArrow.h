#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A golden arrow that bobs over whatever a player who is new to a mini-game should turn to next.
class PointerArrow : public Component {
public:
    struct Setup {
        std::function<std::optional<Vec3>()> target;  ///< Where its tip goes, in the world; nothing hides it.
        float size = 0.8f;
    };

    explicit PointerArrow(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnAttached() override;
    void LateUpdate() override;

    Setup _setup;
    Vec3 _tip{0};
    float _shown = 0;  ///< 0..1.
};
