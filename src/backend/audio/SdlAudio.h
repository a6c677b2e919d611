#pragma once

#include <SDL_mixer.h>

#include <array>
#include <vector>

#include "backend/window/SdlSubsystem.h"
#include "engine/platform/AudioOutput.h"

/// The loudspeaker. With no audio device it is silence.
class SdlAudio : public AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;

    /// With every voice in use, the oldest that does not loop makes way.
    VoiceId Play(const SoundClip& clip, const SoundSettings& settings) override;
    void Stop(VoiceId voice) override;

private:
    static constexpr int kVoices = 16;

    /// What one of the mixer's channels plays. The mixer's thread reads it until the channel is halted.
    struct Voice {
        VoiceId id{};
        bool loops = false;
        std::vector<float> samples;  ///< Left and right by turns.
        Mix_Chunk chunk{};
    };

    int ChooseChannel() const;

    SdlSubsystem _subsystem{SDL_INIT_AUDIO};
    bool _open = false;
    std::array<Voice, kVoices> _voices;
    unsigned _voicesPlayed = 0;
};
