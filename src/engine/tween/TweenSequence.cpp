/*
 * Builds a sequence by handing the tracks of finished handles to a `SequenceTrack`; pauses and
 * callbacks are added as delayed calls, so they take the same path through `Add`.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/SequenceTrack.h"
#include "engine/tween/Tweens.h"

TweenSequence TweenSequence::Append(Tween step) const {
    return Add(step, false);
}

TweenSequence TweenSequence::Join(Tween step) const {
    return Add(step, true);
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    const auto sequence = Track();
    return sequence ? Append(Tweens::DelayedCall(sequence->Target(), seconds, {})) : *this;
}

TweenSequence TweenSequence::AppendCallback(Owner owner, Action callback) const {
    // With a length of 0 it leaves the following step's start unchanged.
    return Append(Tweens::DelayedCall(owner, 0, std::move(callback)));
}

TweenSequence TweenSequence::Add(Tween step, bool join) const {
    const auto sequence = std::dynamic_pointer_cast<SequenceTrack>(Track());
    if (!sequence) {
        // Without an active sequence to own it, the step would otherwise run by itself.
        step.Kill();
    } else if (auto track = step.Track()) {
        sequence->Add(std::move(track), join);
    }
    return *this;
}
