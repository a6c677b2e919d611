#pragma once

#include "engine/tween/Tween.h"

/// Tweens played one after another or side by side, as one tween. A step belongs to its sequence: it is paused, killed
/// and timed with it, and reads its start value when its turn comes. Give a step its ease, delay and loops before it is
/// added, and the sequence its own after the last step.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Plays `step` after everything added so far.
    TweenSequence Append(Tween step) const;
    /// Starts `step` together with the last appended one.
    TweenSequence Join(Tween step) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Owner owner, Action callback) const;

private:
    TweenSequence Add(Tween step, bool join) const;
};
