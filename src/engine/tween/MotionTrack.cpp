/*
 * Plans its motion in `Begin`, then turns time into progress for it in `Show`.
 */
#include "engine/tween/MotionTrack.h"

MotionTrack::MotionTrack(Owner target, float duration, std::function<Motion()> plan)
    : TweenTrack(target, duration), _plan(std::move(plan)) {}

void MotionTrack::Begin() {
    _motion = _plan();
}

void MotionTrack::Show(float fraction, int laps) {
    if (!_motion.show) return;
    const auto legs = static_cast<float>(_motion.legs);
    const float legsDone = std::floor(fraction * legs);
    // With 4 legs, a fraction of 0.625 is 2.5 legs: two are done and the third is eased at 0.5. A
    // fraction of 1 gives exactly 1.
    const float progress = (legsDone + Eased(settings.ease, fraction * legs - legsDone)) / legs;
    _motion.show(static_cast<float>(laps) + progress);
}
