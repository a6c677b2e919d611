/*
 * Plays generated tones through SdlAudio and measures what comes out. Record lets SDL's disk
 * driver write the mix to a raw file instead of a sound card, waits until no mixer channel is
 * playing, and reads the file back as frames of two floats. The last test asks for a driver that
 * does not exist and needs no recording.
 */
#include "backend/audio/SdlAudio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/assets/SoundClip.h"
#include "engine/core/Math.h"

namespace {

constexpr int kToneSamples = SoundClip::kSampleRate / 10;

/// A tenth of a second at 440 Hz.
SoundClip Tone(float loudness) {
    SoundClip clip;
    for (int i = 0; i < kToneSamples; ++i) {
        clip.samples.push_back(RoundToInt(32767 * loudness * std::sin(2 * kPi * 440 * i / SoundClip::kSampleRate)));
    }
    return clip;
}

struct Recording {
    Vec2 peak{0};     ///< Left and right.
    int audible = 0;  ///< Frames.
};

/// What SDL's disk driver hears until the last voice has ended.
Recording Record(const std::function<void(SdlAudio&)>& play) {
    const std::string path = testing::TempDir() + fmt::format("swapsies-sound-{}.raw", getpid());
    // Both settings have to be in place before SdlAudio is constructed. The override priority
    // beats an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    {
        SdlAudio audio;
        play(audio);
        while (Mix_Playing(-1) > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    Recording recording;
    std::ifstream file(path, std::ios::binary);
    for (Vec2 frame; file.read(reinterpret_cast<char*>(&frame), sizeof frame);) {
        recording.peak = glm::max(recording.peak, glm::abs(frame));
        recording.audible += frame != Vec2(0);
    }
    std::remove(path.c_str());
    return recording;
}

TEST(SdlAudioTest, ASoundIsHeardWithItsVolumePanAndPitch) {
    const Recording heard =
        Record([](SdlAudio& audio) { audio.Play(Tone(0.8f), {.volume = 0.5f, .pitch = 2, .pan = 0.5f}); });
    // The volume halves 0.8 to 0.4. Panning halfway to the right leaves that side at 0.4 and
    // halves the left to 0.2.
    EXPECT_NEAR(heard.peak.x, 0.2f, 0.01f);
    EXPECT_NEAR(heard.peak.y, 0.4f, 0.01f);
    EXPECT_NEAR(heard.audible, kToneSamples / 2, 20);
}

TEST(SdlAudioTest, MoreLoudSoundsThanThereAreVoicesDoNotClip) {
    const Recording heard = Record([](SdlAudio& audio) {
        for (int i = 0; i < 40; ++i) audio.Play(Tone(1), {});
    });
    EXPECT_GT(heard.peak.x, 0.8f);
    EXPECT_LT(heard.peak.x, 1);
}

TEST(SdlAudioTest, ALoopEndsWhenStoppedAndNoVolumeIsSilence) {
    const Recording heard = Record([](SdlAudio& audio) {
        audio.Play(Tone(1), {.volume = 0});
        // Record waits for every channel to end, so a loop that outlived Stop would hang the test.
        audio.Stop(audio.Play(Tone(1), {.volume = 0, .loop = true}));
    });
    EXPECT_EQ(heard.audible, 0);
}

TEST(SdlAudioTest, WithoutADeviceItPlaysOnInSilence) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
    SdlAudio audio;
    const VoiceId voice = audio.Play(Tone(1), {});
    EXPECT_EQ(voice, VoiceId{});
    audio.Stop(voice);
}

}  // namespace
