/*
 * Advances the tweens once per frame in the tween phase, which the constructor subscribes to.
 * Ended tracks and those taken over by a sequence stay in the list until the sweep at the end of
 * `Advance`, so the queries filter them out with `RunsByItself`.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenTrack.h"

namespace {

bool RunsByItself(const std::shared_ptr<TweenTrack>& track) {
    return track->IsActive() && !track->IsStep();
}

}  // namespace

TweenRunner::TweenRunner() {
    Runtime::Current().Phase(FramePhase::Tweens).Subscribe(this, &TweenRunner::Advance);
}

void TweenRunner::Add(std::shared_ptr<TweenTrack> track) {
    _tracks.push_back(std::move(track));
}

void TweenRunner::Advance() {
    const float delta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();
    // A callback may add tweens and make the vector reallocate, hence the index. The count is
    // fixed beforehand, so new ones wait for the next frame.
    for (size_t i = 0, count = _tracks.size(); i < count; ++i) {
        TweenTrack& track = *_tracks[i];
        if (!RunsByItself(_tracks[i]) || track.settings.paused) continue;
        const float seconds = track.settings.unscaled ? unscaledDelta : delta;
        try {
            // At a time scale of 0 only unscaled tweens move.
            if (seconds > 0) track.Advance(seconds);
        } catch (...) {
            // Killed so that it cannot throw again every frame; the other tweens go on.
            track.Kill();
            ReportCurrentException();
        }
    }
    std::erase_if(_tracks, std::not_fn(RunsByItself));
}

std::vector<std::shared_ptr<TweenTrack>> TweenRunner::TracksOf(const Owner& target) const {
    std::vector<std::shared_ptr<TweenTrack>> found;
    for (const auto& track : _tracks) {
        if (track->Target() == target && RunsByItself(track)) found.push_back(track);
    }
    return found;
}

int TweenRunner::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(_tracks, RunsByItself));
}
