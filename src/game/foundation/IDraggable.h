#pragma once

#include "engine/ui/PointerHandlers.h"

/// A screen element that is told of drags of a UIDragableComponent inside it.
class IDraggable {
public:
    virtual void OnDragBegin(const PointerEvent& press) = 0;
    virtual void OnDrag(Vec2 screenPosition) = 0;
    virtual void OnDrop(const PointerEvent& release) = 0;

protected:
    ~IDraggable() = default;
};
