#include "engine/tween/TweenTrack.h"

#include <algorithm>

#include "engine/core/Guarded.h"

namespace {

/// Frame times that should add up to a duration may fall short of it by rounding.
constexpr double kTimeSlack = 1e-5;
/// Keeps the loop count of an endless tween finite.
constexpr float kShortestEndlessLoop = 0.01f;

/// Takes a copy, as a callback may replace itself.
void Call(TweenTrack::Callback callback) {
    if (callback.call && callback.owner.IsAlive()) Guarded(callback.call);
}

}  // namespace

TweenTrack::TweenTrack(Owner target, float duration) : _target(target) {
    settings.duration = std::max(0.0f, duration);
}

void TweenTrack::Seek(double time) {
    _time = time;
    if (!_started && time + kTimeSlack >= settings.delay && IsActive()) Start();
    if (!_started || !IsActive()) return;

    const double played = time - settings.delay;
    const bool endless = settings.loops == Tween::kEndless;
    const bool atEnd = !endless && played + kTimeSlack >= double{settings.duration} * settings.loops;
    if (atEnd && _finished) return;
    _finished = atEnd;

    const double loops = played > 0 ? played / settings.duration : 0;
    const int loop = atEnd ? settings.loops - 1 : static_cast<int>(loops);
    if (loop > _loop) {
        // A frame rarely falls on the seam, and a sequence has callbacks there.
        ShowLoop(_loop, 1);
        if (IsActive() && settings.loopType != LoopType::Yoyo) Restart();
    }
    _loop = loop;

    if (IsActive()) ShowLoop(loop, atEnd ? 1 : static_cast<float>(loops - loop));
    if (IsActive() && settings.onUpdate.call) Call(settings.onUpdate);
    if (IsActive() && atEnd) Finish();
}

void TweenTrack::Rewind() {
    if (!_started || !IsActive()) return;
    _time = 0;
    _loop = 0;
    _finished = false;
    Restart();
    Show(0, 0);
}

void TweenTrack::Complete(bool callOnComplete) {
    if (!callOnComplete) settings.onComplete = {};
    if (settings.loops != Tween::kEndless) Seek(double{settings.delay} + double{settings.duration} * settings.loops);
    Kill();
}

float TweenTrack::Elapsed() const {
    return static_cast<float>(std::max(0.0, _time - settings.delay));
}

float TweenTrack::Length() const {
    return settings.delay + settings.duration * static_cast<float>(std::max(1, settings.loops));
}

void TweenTrack::Start() {
    _started = true;
    Call(settings.onStart);
    if (!IsActive()) return;

    Begin();
    if (settings.loops == Tween::kEndless) settings.duration = std::max(settings.duration, kShortestEndlessLoop);
}

void TweenTrack::ShowLoop(int loop, float fraction) {
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    Show(backwards ? 1 - fraction : fraction, settings.loopType == LoopType::Incremental ? loop : 0);
}

void TweenTrack::Finish() {
    // A step may be played again by a looping sequence.
    if (!_isStep) Kill();
    Call(settings.onComplete);
}
