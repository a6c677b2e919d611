#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/visuals/ParticleSheet.h"

/// A number that is drawn anew for each particle.
struct Between {
    constexpr Between(float exactly) : least(exactly), most(exactly) {}
    constexpr Between(float from, float to) : least(from), most(to) {}

    float least;
    float most;
};

/// When and where particles are born, in their system's own space.
struct ParticleEmission {
    int burst = 0;       ///< At once, on Play.
    float rate = 0;      ///< A second, for the duration.
    float duration = 0;  ///< Seconds.
    bool loop = false;   ///< Keeps up the rate until it is stopped.
    Vec3 box{0};         ///< The size of the region they are born in.
    Vec3 direction = kUp;
    Between angle{0, 180};  ///< Degrees away from the direction: 90 makes a ring.
    Between speed = 1;
    Between lifetime = 1;  ///< Seconds.
};

/// How particles move on.
struct ParticleMotion {
    float gravity = 0;  ///< Downward, in units a second squared; what rises has less than 0.
    float drag = 0;     ///< Slows to about a third in 1 / drag seconds.
    Between roll = 0;   ///< Degrees at birth.
    Between spin = 0;   ///< Degrees a second.
    float flutter = 0;  ///< Turns a second of a paper-like tumble.
    float streak = 0;   ///< Above 0 they point along their way, and are longer by what they cover in these seconds.
};

/// How particles look. Shares of a life run from 0 to 1.
struct ParticleLook {
    std::vector<ParticleShape> shapes{ParticleShape::Dot};  ///< One is drawn for each particle, as of the colours.
    std::shared_ptr<const Texture> picture;                 ///< In place of the shapes.
    std::vector<Color> colors{kWhite};
    std::optional<Color> endColor;
    Between size = 0.2f;
    float endSize = 1;    ///< Times the size.
    float growIn = 0;     ///< The share of its life in which a particle swells from nothing.
    float shrinkOut = 0;  ///< The share in which it shrinks to nothing.
    float fadeOut = 0;    ///< The share in which it fades.
    float glow = 0;       ///< At 1 it adds its light rather than covering what is behind; in the world only.
};
