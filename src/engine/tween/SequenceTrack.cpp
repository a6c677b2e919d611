#include "engine/tween/SequenceTrack.h"

#include <algorithm>
#include <limits>
#include <utility>

SequenceTrack::SequenceTrack(Owner target) : TweenTrack(target, 0) {
    settings.ease = Ease::Linear;
}

void SequenceTrack::Add(std::shared_ptr<TweenTrack> track, bool join) {
    const float start = join && !_steps.empty() ? _steps.back().start : settings.duration;
    settings.duration = std::max(settings.duration, start + track->Length());
    track->MakeStep();
    _steps.push_back({std::move(track), start});
}

void SequenceTrack::Show(float fraction, int) {
    const float time = Eased(settings.ease, fraction) * settings.duration;
    RewindStepsAfter(time);
    // By index, as a step's callback may add steps or kill the sequence.
    for (size_t i = 0; i < _steps.size() && _steps[i].start <= time && IsActive(); ++i) {
        _steps[i].reached = true;
        const bool over = time >= _steps[i].start + _steps[i].track->Length();
        _steps[i].track->Seek(over ? _steps[i].track->Length() : time - _steps[i].start);
    }
}

void SequenceTrack::Restart() {
    RewindStepsAfter(-std::numeric_limits<float>::infinity());
}

void SequenceTrack::RewindStepsAfter(float time) {
    // Last first, so that of two steps on one value the earlier one's start stays.
    for (size_t i = _steps.size(); i-- > 0 && _steps[i].start > time;) {
        if (std::exchange(_steps[i].reached, false)) _steps[i].track->Rewind();
    }
}
