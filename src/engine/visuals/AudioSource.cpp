/*
 * Starts sounds on the platform's audio, remembers the voice of the main one and reckons from the
 * clock when it will end.
 */
#include "engine/visuals/AudioSource.h"

#include <limits>
#include <utility>

#include "engine/assets/SoundClip.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"

void AudioSource::Play() {
    // Comes before the checks, so the old sound ends even if no new one can start.
    Stop();
    if (!_setup.clip || !IsActiveAndEnabled()) return;
    const SoundSettings& settings = _setup.settings;
    _voice = Platform::Current().audio.Play(*_setup.clip, settings);
    // A clip of 3 seconds at a speed of 1.5 ends 2 seconds from now.
    _playingUntil = settings.loop ? std::numeric_limits<double>::infinity()
                                  : Time::Real() + _setup.clip->Duration() / settings.Speed();
}

void AudioSource::PlayOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    SoundSettings settings = _setup.settings;
    settings.volume *= volumeScale;
    settings.loop = false;
    // The voice is not kept, so `Stop` cannot reach it.
    Platform::Current().audio.Play(*clip, settings);
}

void AudioSource::Stop() {
    if (_voice != VoiceId{}) Platform::Current().audio.Stop(std::exchange(_voice, {}));
    _playingUntil = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::Real() < _playingUntil;
}
