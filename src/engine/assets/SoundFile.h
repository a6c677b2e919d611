#pragma once

#include <string>
#include <string_view>

#include "engine/assets/SoundClip.h"

/// The baked form of a sound: a plain WAV file.
class SoundFile {
public:
    static std::string Encode(const SoundClip& clip);
    /// Reads what `Encode` wrote; throws at anything else.
    static SoundClip Decode(std::string_view bytes);
};
