#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/routines/Routine.h"

/// Measures the frame rate, leaving hitches and bursts out of the average.
class ZorbGmFpsSampler : public Tracked {
public:
    /// One measurement at a time: a second is refused, and never answered.
    void TakeSample(int sampleCount, int samplesPerSecond, std::function<void(float average)> onComplete);

    /// The values that lie at most k standard deviations from the mean; never none of some.
    static std::vector<float> SkipOutliers(std::span<const float> values, double k);
    /// That of the whole population.
    static double StandardDeviation(std::span<const float> values);

private:
    Routine SamplingRoutine(int sampleCount, int samplesPerSecond, std::function<void(float)> onComplete);
};
