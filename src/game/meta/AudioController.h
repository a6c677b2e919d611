#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/AudioOutput.h"
#include "sdk/runtime/SingletonBehaviour.h"

class AudioSource;

/// The occasions on which the table makes a sound.
enum class AudioOwner { TableButtonClick, ItemSpawn, ItemPutDownOnTable, TradeAccept };

struct ClipItem {
    AudioOwner owner = AudioOwner::TableButtonClick;
    std::shared_ptr<const SoundClip> clip;
    SoundSettings settings;
};

/// Plays the table's sounds through one source, so that each cuts off the one before.
class AudioController : public SingletonBehaviour<AudioController> {
public:
    struct Setup {
        std::vector<ClipItem> audioClips;
        Ref<AudioSource> source;
    };

    explicit AudioController(Setup setup) : _setup(std::move(setup)) {}

    /// Silent unless both the remote settings and the player want sound.
    static void Play(AudioOwner owner);
    /// Plays a sound by name, beside whatever else is sounding. It obeys the same two switches.
    static void PlayEffect(std::string_view sound, float pitch = 1);

private:
    Setup _setup;
};
