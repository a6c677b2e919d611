#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

/// Tweens of the interface. Each starts from the value it finds and belongs to the component it changes, so
/// `Tweens::Kill` of that component stops it.
struct UiTweens {
    static Tween AnchorMoveX(RectTransform& rect, float to, float seconds);
    static Tween AnchorMoveY(RectTransform& rect, float to, float seconds);
    static Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds);
    static Tween Fade(Graphic& graphic, float alpha, float seconds);
    static Tween Fade(CanvasGroup& group, float alpha, float seconds);
    static Tween Tint(Graphic& graphic, Color color, float seconds);
    static Tween Fill(Graphic& graphic, float amount, float seconds);
    static Tween Slide(Slider& slider, float value, float seconds);
};
