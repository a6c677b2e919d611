#include "engine/tween/Tweens.h"

#include "engine/core/Slot.h"
#include "engine/tween/MotionTrack.h"
#include "engine/tween/SequenceTrack.h"
#include "engine/tween/TweenRunner.h"

Tween Tweens::Custom(Owner target, float duration, std::function<Motion()> plan) {
    const auto track = std::make_shared<MotionTrack>(target, duration, std::move(plan));
    Slot<TweenRunner>().Add(track);
    return Tween(track);
}

TweenSequence Tweens::Sequence(Owner target) {
    const auto track = std::make_shared<SequenceTrack>(target);
    Slot<TweenRunner>().Add(track);
    return TweenSequence(track);
}

Tween Tweens::DelayedCall(Owner owner, float delay, Action callback) {
    return Custom(owner, delay, [] { return Motion(); }).OnComplete(owner, std::move(callback));
}

void Tweens::Kill(Owner target) {
    for (const auto& track : Slot<TweenRunner>().TracksOf(target)) track->Kill();
}

void Tweens::Complete(Owner target, bool callOnComplete) {
    for (const auto& track : Slot<TweenRunner>().TracksOf(target)) Tween(track).Complete(callOnComplete);
}

bool Tweens::IsTweening(Owner target) {
    return !Slot<TweenRunner>().TracksOf(target).empty();
}

int Tweens::ActiveCount() {
    return Slot<TweenRunner>().ActiveCount();
}
