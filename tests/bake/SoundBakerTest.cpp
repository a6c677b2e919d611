/*
 * Bakes one note and checks its length, pitch, loudness and quiet ends.
 */
#include "bake/sound/SoundBaker.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(SoundBakerTest, ANoteHasItsPitchLengthAndVolumeAndEndsWithoutAClick) {
    const SoundClip clip = SoundBaker::Bake(nlohmann::json::parse(
        R"({"volume": 0.5, "layers": [{"wave": "triangle", "pitch": "A5", "length": 0.5, "decay": 0, "gain": 9}]})"));

    int cycles = 0;
    // Each rise through zero is one cycle: 0.5 seconds of 880 Hz give about 440.
    for (std::size_t i = 1; i < clip.samples.size(); ++i) cycles += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
    EXPECT_FLOAT_EQ(clip.Duration(), 0.5f);
    EXPECT_NEAR(cycles / clip.Duration(), 880, 4);
    // Half of 32767, although the gain is 9.
    EXPECT_NEAR(std::ranges::max(clip.samples), 16384, 100);
    EXPECT_NEAR(clip.samples.front(), 0, 100);
    EXPECT_NEAR(clip.samples.back(), 0, 100);
}

}  // namespace
