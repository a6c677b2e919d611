#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/paint/Fill.h"

class UiPainter;

/// What a canvas draws in its object's rectangle; an object has at most one. While it is a ray cast target the whole
/// rectangle catches the pointer, however transparent it is.
class Graphic : public UiComponent {
public:
    /// Multiplies everything that the graphic draws.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    const Fill& GetFill() const { return _fill; }
    void SetFill(const Fill& fill) { _fill = fill; }
    float FillAmount() const { return _fill.amount; }
    /// Clamped to 0 to 1.
    void SetFillAmount(float amount) { _fill.amount = Clamp01(amount); }

    /// Draws in the object's own coordinates, in which `rect` is its rectangle.
    virtual void Paint(UiPainter& painter, const Rect& rect) const = 0;

protected:
    Graphic(Color color, bool raycastTarget, Fill fill = {})
        : _color(color), _fill(fill), _raycastTarget(raycastTarget) {}

private:
    Color _color;
    Fill _fill;
    bool _raycastTarget;
    bool _grey = false;
};
