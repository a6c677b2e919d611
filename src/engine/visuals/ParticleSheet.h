#pragma once

#include <memory>

#include "engine/core/Geometry.h"

class Texture;

enum class ParticleShape { Dot, Glow, Puff, Sparkle, Star, Strip, Streamer, Ring, Heart, Drop, Count };

/// One white texture with every particle shape, so that all effects together take one draw call. It is worked out
/// when it is first drawn.
class ParticleSheet {
public:
    static const std::shared_ptr<const Texture>& Get();
    /// `min` belongs to the shape's bottom left corner.
    static Rect UvOf(ParticleShape shape);

    ParticleSheet();

private:
    std::shared_ptr<const Texture> _texture;
};
