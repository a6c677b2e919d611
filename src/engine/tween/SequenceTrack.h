#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenTrack.h"

/// The track behind a `TweenSequence`: lays its steps out on one time line.
class SequenceTrack : public TweenTrack {
public:
    explicit SequenceTrack(Owner target);

    /// Adds `track` at the end or, to `join`, at the start of the last appended step.
    void Add(std::shared_ptr<TweenTrack> track, bool join);

private:
    struct Step {
        std::shared_ptr<TweenTrack> track;
        float start = 0;  ///< Seconds.
        bool reached = false;
    };

    void Show(float fraction, int laps) override;
    void Restart() override;
    void RewindStepsAfter(float time);

    std::vector<Step> _steps;
};
