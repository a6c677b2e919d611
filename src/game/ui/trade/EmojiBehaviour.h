#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/ListExtensions.h"

class ParticleSystem;

/// Keeps bursts of emoji for a good, a fair and a bad deal.
class EmojiBehaviour : public Component {
public:
    using Particles = std::vector<Ref<ParticleSystem>>;

    struct Setup {
        Particles good;
        Particles neutral;
        Particles bad;
    };

    explicit EmojiBehaviour(Setup setup) : _setup(std::move(setup)) {}

    const Setup& Bursts() const { return _setup; }
    static Ref<ParticleSystem> GetRandomParticle(const Particles& particles) {
        return ListExtensions::GetRandomElement(particles);
    }

private:
    Setup _setup;
};
