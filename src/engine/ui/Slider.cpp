/*
 * Turns a press or drag into a share of the track's width, clamps it, and moves the fill and
 * handle to match.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Graphic.h"

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on beyond an end raises nothing.
    if (Value() != before) ValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    _setup.value = Clamp01(value);
    if (_setup.fill) _setup.fill->SetFillAmount(Value());
    if (_setup.handle) {
        Anchoring anchoring = _setup.handle->GetAnchoring();
        anchoring.anchorMin.x = anchoring.anchorMax.x = Value();
        _setup.handle->SetAnchoring(anchoring);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Rect track = GetRectTransform().LocalRect();
    // On a track from -200 to 200, a local x of 100 gives 0.75.
    SetValue(InverseLerp(track.min.x, track.max.x, GetRectTransform().ScreenToLocal(event.position).x));
}
