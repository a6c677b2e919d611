#pragma once

#include <algorithm>

struct SoundClip;

struct SoundSettings {
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< 2 is an octave up, and twice as fast.
    float pan = 0;     ///< From -1, left, to 1, right.
    bool loop = false;

    /// The pitch, held to what can be played.
    float Speed() const { return pitch > 0.1f ? std::min(pitch, 10.0f) : 0.1f; }
};

/// Names one playing of a clip. The default one names none.
enum class VoiceId : unsigned {};

/// Where sound goes. This class is silence; a subclass is a loudspeaker.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual VoiceId Play(const SoundClip& /*clip*/, const SoundSettings& /*settings*/) { return {}; }
    /// A voice that has ended is ignored.
    virtual void Stop(VoiceId /*voice*/) {}
};
