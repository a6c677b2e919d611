/*
 * Follows the toggle's state frame by frame on unscaled time, moving the knob and fading the lit
 * graphic together.
 */
#include "scenes/kit/SwitchKnob.h"

#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

void SwitchKnob::LateUpdate() {
    constexpr float kSlideSeconds = 0.14f;
    const float goal = _setup.toggle->IsOn() ? 1 : 0;
    _travel = std::exchange(_settled, true) ? MoveTowards(_travel, goal, Time::UnscaledDelta() / kSlideSeconds) : goal;

    const Vec2 track = _setup.toggle->GetRectTransform().Size();
    const float eased = glm::smoothstep(0.0f, 1.0f, _travel);
    // On a track of 160 by 80 the knob's centre runs from -40 to 40.
    GetRectTransform().SetAnchoredPosition({(eased - 0.5f) * (track.x - track.y), 0});
    _setup.lit->SetAlpha(eased);
}
