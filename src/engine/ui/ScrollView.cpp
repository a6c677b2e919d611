/*
 * Moves the content within its parent, the window, and reads the offset back from where the
 * content lies. A drag sets the content from the grab point; after it, LateUpdate lets the content
 * coast on the speed measured during the drag and draws it back from beyond its ends. LateUpdate
 * also compares offsets between frames, so a move made by other code raises Scrolled too.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace {

constexpr float kMaxPull = 220;         ///< How far beyond an end the content can be dragged.
constexpr float kSpringRate = 12;       ///< Per second: how fast an overshoot closes.
constexpr float kEndBrakeRate = 30;     ///< Per second: how fast speed is lost beyond an end.
constexpr float kSpeedFollowRate = 20;  ///< Per second: how fast the speed of a fling follows the finger's.
constexpr float kRestingSpeed = 8;

float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

float ScrollView::Offset() const {
    const Rect content = Content().LocalRect();
    const Rect window = Window().LocalRect();
    const Vec2 position = Content().GetTransform().LocalPosition();
    return Along(position + Vec2(content.min.x - window.min.x, content.max.y - window.max.y));
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveTo(offset - Overshoot(offset));
}

float ScrollView::Range() const {
    // The axis serves as the index, so its horizontal value must be 0 and its vertical one 1.
    return std::max((Content().Size() - Window().Size())[static_cast<int>(_setup.axis)], 0.0f);
}

float ScrollView::NormalizedPosition() const {
    return Range() > 0 ? Offset() / Range() : 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = 0;
    // From where the pointer was a frame ago, so that a swipe of a single frame scrolls too.
    _grab = Offset() - Along(Window().ScreenToLocal(event.position - event.delta));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _grab + Along(Window().ScreenToLocal(event.position));
    // The pointer's local place is not finite while the window is scaled to nothing, and would
    // spoil the content's position for good.
    if (!_dragging || !std::isfinite(wanted)) return;
    const float overshoot = Overshoot(wanted);
    // Resistance grows with the pull: an overshoot of 440 shows as 220 * 440 / 880 = 110, and no
    // pull reaches 220.
    const float pull = _setup.elastic ? kMaxPull * overshoot / (std::abs(overshoot) + 2 * kMaxPull) : 0;
    MoveTo(wanted - overshoot + pull);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Blends the measured speed with the old one, of which exp(-20 * seconds) stays: about 37%
        // after 0.05 seconds. This evens out jitter between frames at any frame rate.
        _velocity = Lerp((Offset() - _lastOffset) / seconds, _velocity, Remaining(kSpeedFollowRate, seconds));
    }
    const float offset = Offset();
    if (std::exchange(_lastOffset, offset) != offset) Scrolled.Raise();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

RectTransform& ScrollView::Window() const {
    return *Content().GetTransform().Parent()->GetObject().Get<RectTransform>();
}

float ScrollView::Along(Vec2 vector) const {
    return _setup.axis == Axis::Horizontal ? -vector.x : vector.y;
}

float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.0f, Range());
}

void ScrollView::MoveTo(float offset) {
    const float step = offset - Offset();
    Transform& content = Content().GetTransform();
    content.SetLocalPosition(content.LocalPosition() + step * (_setup.axis == Axis::Horizontal ? -kRight : kUp));
}

void ScrollView::Coast(float seconds) {
    constexpr float kNegligible = 0.01f;
    const float offset = Offset() + _velocity * seconds;
    const float overshoot = Overshoot(offset);
    // An overshoot without speed must still go on, as when the content shrinks while scrolled to
    // its end.
    if (_velocity == 0 && std::abs(overshoot) < kNegligible) return;

    const bool springs = _setup.elastic && std::abs(overshoot) > 0.5f;
    MoveTo(offset - overshoot + (springs ? overshoot * Remaining(kSpringRate, seconds) : 0));
    // A power of the elapsed time makes the loss independent of the frame rate: at 0.08, half a
    // second leaves about 28%. It never gets to zero by itself, hence the resting speed below.
    _velocity *= overshoot == 0 ? std::pow(_setup.deceleration, seconds) : Remaining(kEndBrakeRate, seconds);
    if (std::abs(_velocity) < kRestingSpeed) StopMovement();
}
