/*
 * Builds each interface tween from a getter, a setter and an end value, and passes the changed
 * component along as the tween's target. Most go straight through a pair of member functions; the
 * two moves share a helper that handles one axis of the position.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace {

// Value is deduced from the getter, the setter and the end value at once, so the getter must
// return and the setter must take the plain type by value; a const reference in either does not
// compile.
template <class Target, class Value>
Tween Property(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to, float seconds) {
    return Tweens::To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween MoveAlong(int axis, RectTransform& rect, float to, float seconds) {
    // The position is read afresh at each step and only one axis replaced, so an X and a Y move
    // can run on the same rectangle together.
    const auto set = [&rect, axis](float value) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return Tweens::To(
        rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween UiTweens::AnchorMoveX(RectTransform& rect, float to, float seconds) {
    return MoveAlong(0, rect, to, seconds);
}

Tween UiTweens::AnchorMoveY(RectTransform& rect, float to, float seconds) {
    return MoveAlong(1, rect, to, seconds);
}

Tween UiTweens::Resize(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween UiTweens::Tint(Graphic& graphic, Color color, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween UiTweens::Fill(Graphic& graphic, float amount, float seconds) {
    return Property(graphic, &Graphic::FillAmount, &Graphic::SetFillAmount, amount, seconds);
}

Tween UiTweens::Slide(Slider& slider, float value, float seconds) {
    return Property(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}
