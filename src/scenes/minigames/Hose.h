#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A ribbed hose that arches from its own object down onto one that moves. Its ribs are its children.
class Hose : public Component {
public:
    struct Setup {
        Ref<Transform> end;
        Vec3 startDirection = kUp;  ///< Its length is how far the hose keeps to it.
        float radius = 0.15f;
        Color color;
    };

    explicit Hose(Setup setup) : _setup(std::move(setup)) {}

    /// Sends a bulge up from the end.
    void Gulp() { _bulges.push_back(1); }

private:
    void OnAttached() override;
    void LateUpdate() override;

    Setup _setup;
    std::vector<float> _bulges;  ///< Where each is: 0 at the start, 1 at the end.
};
