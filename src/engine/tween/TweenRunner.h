#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

class TweenTrack;

/// Owns the run's tweens and advances them once a frame, oldest first, so that of two on one value the later wins.
class TweenRunner : public Tracked {
public:
    TweenRunner();

    void Add(std::shared_ptr<TweenTrack> track);

    /// The active tweens of `target`, not counting the steps of sequences.
    std::vector<std::shared_ptr<TweenTrack>> TracksOf(const Owner& target) const;
    int ActiveCount() const;

private:
    /// A tween made during this call first moves in the next.
    void Advance();

    std::vector<std::shared_ptr<TweenTrack>> _tracks;
};
