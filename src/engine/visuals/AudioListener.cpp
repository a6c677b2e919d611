/*
 * Keeps the volume and the mute switch in one shared instance and sends their combined result to
 * the platform's audio after every change.
 */
#include "engine/visuals/AudioListener.h"

#include "engine/core/Math.h"
#include "engine/core/Slot.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/Platform.h"

float AudioListener::Volume() {
    return Slot<AudioListener>()._volume;
}

void AudioListener::SetVolume(float volume) {
    Slot<AudioListener>()._volume = Clamp01(volume);
    Slot<AudioListener>().Apply();
}

bool AudioListener::IsMuted() {
    return Slot<AudioListener>()._muted;
}

void AudioListener::SetMuted(bool muted) {
    Slot<AudioListener>()._muted = muted;
    Slot<AudioListener>().Apply();
}

void AudioListener::Apply() const {
    // Muting leaves `_volume` as it is, so unmuting brings back the old loudness.
    Platform::Current().audio.SetVolume(_muted ? 0 : _volume);
}
