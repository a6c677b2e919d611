#pragma once

#include "engine/core/Math.h"

/// The pointer at one moment of a press, in screen space.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  ///< Movement since the last frame.
};

// A component takes part by also deriving from these. EventSystem says who gets what.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};
