/*
 * Holds a sound as signed 16-bit samples and derives its length from their count.
 */
#pragma once

#include <cstdint>
#include <vector>

/// A mono sound.
struct SoundClip {
    static constexpr int kSampleRate = 44100;

    std::vector<std::int16_t> samples;

    /// Seconds.
    float Duration() const { return static_cast<float>(samples.size()) / kSampleRate; }
};
