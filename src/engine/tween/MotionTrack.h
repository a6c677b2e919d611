#pragma once

#include "engine/tween/Motion.h"
#include "engine/tween/TweenTrack.h"

/// The track of every tween but a sequence: plays one `Motion`, which is planned when the tween starts.
class MotionTrack : public TweenTrack {
public:
    MotionTrack(Owner target, float duration, std::function<Motion()> plan);

private:
    void Begin() override;
    void Show(float fraction, int laps) override;

    std::function<Motion()> _plan;
    Motion _motion;
};
