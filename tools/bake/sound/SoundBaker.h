#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/SoundClip.h"

/// Mixes the layers of a sound recipe into a clip, whose peak is the recipe's volume and so can never clip.
class SoundBaker {
public:
    static SoundClip Bake(const nlohmann::json& recipe);
};
