#pragma once

#include "engine/core/Math.h"

/// A screen element that is told of taps on a UIClickableComponent inside it.
class IClickableComponent {
public:
    virtual void PerformClick(Vec2 screenPosition) = 0;

protected:
    ~IClickableComponent() = default;
};
