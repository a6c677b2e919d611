#pragma once

#include <memory>

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Component.h"

/// Plays sounds, which end when it is switched off. Sounds have no place: they are heard wherever the object is.
class AudioSource : public Component {
public:
    struct Setup {
        std::shared_ptr<const SoundClip> clip;
        SoundSettings settings;
    };

    AudioSource() = default;
    explicit AudioSource(Setup setup) : _setup(std::move(setup)) {}

    /// The clip and the settings hold from the next sound on.
    void SetClip(std::shared_ptr<const SoundClip> clip) { _setup.clip = std::move(clip); }
    SoundSettings& EditSettings() { return _setup.settings; }

    /// Plays the clip from its start, in place of what the last Play began.
    void Play();
    /// Plays a clip once, beside whatever else is sounding, and to its end whatever becomes of the source.
    void PlayOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale = 1);
    void Stop();
    /// By the run's real time, so it is the same with and without a loudspeaker.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    Setup _setup;
    VoiceId _voice{};
    double _playingUntil = 0;
};
