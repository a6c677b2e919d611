/*
 * Advances the run's clocks once a frame and cuts scaled time into fixed steps. BeginFrame comes
 * first; NextFixedStep is then called until it returns false, which also makes Delta give the
 * frame's length again. Stopwatch measures on the real clock.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/core/Slot.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

float Time::Delta() {
    const Time& time = Slot<Time>();
    return time._inFixedStep ? kFixedStep : time._delta;
}

float Time::UnscaledDelta() {
    return Slot<Time>()._unscaledDelta;
}
double Time::Now() {
    return Slot<Time>()._now;
}
double Time::Real() {
    return Slot<Time>()._real;
}
std::int64_t Time::FrameCount() {
    return Slot<Time>()._frameCount;
}
DateTime Time::UtcNow() {
    return Platform::Current().clock.UtcNow();
}
float Time::Scale() {
    return Slot<Time>()._scale;
}
void Time::SetScale(float scale) {
    Slot<Time>()._scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float realSeconds) {
    // After a stall the game slows down rather than spending ever longer frames catching up.
    constexpr float kLongestFrame = 1.0f / 3;
    ++_frameCount;
    _unscaledDelta = realSeconds;
    // The cap comes before the scale: a stall of 2 s at scale 0.5 adds about 0.167 to _now but 2
    // to _real.
    _delta = std::min(realSeconds, kLongestFrame) * _scale;
    _real += realSeconds;
    _now += _delta;
    _unsimulated += _delta;
}

bool Time::NextFixedStep() {
    // With nothing left over, a frame of 0.05 s at scale 1 gives two steps and carries about 0.01
    // to the next frame.
    _inFixedStep = _unsimulated >= kFixedStep;
    if (_inFixedStep) _unsimulated -= kFixedStep;
    return _inFixedStep;
}

void Stopwatch::Start() {
    if (_running) return;
    _startedAt = Time::Real();
    _running = true;
}

void Stopwatch::Stop() {
    // Read while _running still holds, or the current stretch would be lost.
    _earlier = Elapsed();
    _running = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

TimeSpan Stopwatch::Elapsed() const {
    return _running ? _earlier + TimeSpan::FromSeconds(Time::Real() - _startedAt) : _earlier;
}
