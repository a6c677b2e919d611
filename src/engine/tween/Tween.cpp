/*
 * Forwards each call on a handle to the track behind it. The handle holds only a weak reference,
 * so every member first asks `Track`, which gives null once the motion has ended; setters then do
 * nothing and queries return false or 0. Setters return a copy of the handle, which refers to the
 * same track, so calls can be chained.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/routines/Wait.h"
#include "engine/tween/TweenTrack.h"

Tween Tween::SetEase(Ease ease) const {
    if (const auto track = Track()) track->settings.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto track = Track()) track->settings.delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto track = Track()) {
        // Any negative count means endless, and 0 is raised to a single run.
        track->settings.loops = count < 0 ? kEndless : std::max(1, count);
        track->settings.loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (const auto track = Track()) track->settings.unscaled = unscaled;
    return *this;
}

Tween Tween::OnStart(Owner owner, Action callback) const {
    // Replaces the callback set before; the track has room for one of each kind.
    if (const auto track = Track()) track->settings.onStart = {owner, std::move(callback)};
    return *this;
}

Tween Tween::OnUpdate(Owner owner, Action callback) const {
    if (const auto track = Track()) track->settings.onUpdate = {owner, std::move(callback)};
    return *this;
}

Tween Tween::OnComplete(Owner owner, Action callback) const {
    if (const auto track = Track()) track->settings.onComplete = {owner, std::move(callback)};
    return *this;
}

void Tween::Pause() const {
    if (const auto track = Track()) track->settings.paused = true;
}

void Tween::Play() const {
    if (const auto track = Track()) track->settings.paused = false;
}

void Tween::Kill() const {
    if (const auto track = Track()) track->Kill();
}

void Tween::Complete(bool callOnComplete) const {
    if (const auto track = Track()) track->Complete(callOnComplete);
}

bool Tween::IsActive() const {
    return Track() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto track = Track();
    return track && !track->settings.paused;
}

float Tween::Elapsed() const {
    const auto track = Track();
    return track ? track->Elapsed() : 0;
}

float Tween::Duration() const {
    const auto track = Track();
    return track ? track->settings.duration : 0;
}

Wait Tween::AsWait() const {
    // The condition holds its own copy of the handle, so the caller's may go out of scope. That
    // copy does not keep the track alive, and an empty handle meets the condition at once.
    const auto hasEnded = [tween = *this] { return !tween.IsActive(); };
    return Wait::Until(hasEnded);
}

std::shared_ptr<TweenTrack> Tween::Track() const {
    auto track = _track.lock();
    // A track can outlive its motion while something still owns it, so the lock alone does not
    // prove that it is active.
    return track && track->IsActive() ? track : nullptr;
}
