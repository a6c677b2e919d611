#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// The run's clocks, in seconds. They stand still within a frame.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Scaled length of this frame; inside a fixed step, that step's length.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled time since the run began.
    static double Now();
    /// Real time since the run began.
    static double Real();
    static std::int64_t FrameCount();
    static DateTime UtcNow();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Runtime;

    void BeginFrame(float realSeconds);
    /// Enters the next fixed step that this frame has time for, if there is one.
    bool NextFixedStep();

    float _scale = 1;
    float _delta = 0;
    float _unscaledDelta = 0;
    double _now = 0;
    double _real = 0;
    double _unsimulated = 0;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

/// Measures real time.
class Stopwatch {
public:
    void Start();
    void Stop();
    /// Stops and goes back to zero.
    void Reset() { *this = {}; }
    void Restart();

    bool IsRunning() const { return _running; }
    TimeSpan Elapsed() const;

private:
    double _startedAt = 0;
    TimeSpan _earlier;
    bool _running = false;
};
