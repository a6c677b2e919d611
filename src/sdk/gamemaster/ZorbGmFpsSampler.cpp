/*
 * Averages the frame rate over a run of spot readings: a coroutine collects them, SkipOutliers
 * drops those more than one standard deviation from the mean, and the mean of the rest goes to the
 * callback.
 */
#include "sdk/gamemaster/ZorbGmFpsSampler.h"

#include <cmath>
#include <numeric>

#include "engine/scene/Time.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

double Mean(std::span<const float> values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

void ZorbGmFpsSampler::TakeSample(int sampleCount, int samplesPerSecond, std::function<void(float)> onComplete) {
    CoroutineController::StartCoroutine(this, SamplingRoutine(sampleCount, samplesPerSecond, std::move(onComplete)));
}

Routine ZorbGmFpsSampler::SamplingRoutine(int sampleCount, int samplesPerSecond,
                                          std::function<void(float)> onComplete) {
    std::vector<float> samples;
    do {
        co_await Wait::RealSeconds(1.0f / static_cast<float>(samplesPerSecond));
        // Each reading is the inverse of one frame's duration, so 0.02 s gives 50. A zero duration
        // is skipped, and the loop then waits for another frame to make up the count.
        if (Time::UnscaledDelta() > 0) samples.push_back(1 / Time::UnscaledDelta());
    } while (std::ssize(samples) < sampleCount);
    onComplete(static_cast<float>(Mean(SkipOutliers(samples, 1))));
}

// With k = 1, readings of 60, 60, 60 and 10 have a mean of 47.5 and a deviation of about 21.7, so
// 10 is dropped and the average becomes 60.
std::vector<float> ZorbGmFpsSampler::SkipOutliers(std::span<const float> values, double k) {
    const double mean = Mean(values);
    const double reach = k * StandardDeviation(values);
    std::vector<float> kept;
    for (const float value : values) {
        if (std::abs(value - mean) <= reach) kept.push_back(value);
    }
    if (kept.empty()) kept.assign(values.begin(), values.end());  // Rounding can put all of them just out of reach.
    return kept;
}

double ZorbGmFpsSampler::StandardDeviation(std::span<const float> values) {
    if (values.empty()) return 0;
    const double mean = Mean(values);
    double squares = 0;
    for (const float value : values) squares += (value - mean) * (value - mean);
    return std::sqrt(squares / static_cast<double>(values.size()));
}
