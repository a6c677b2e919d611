#pragma once

#include <deque>

#include "engine/scene/Scene.h"

class ParticleBehaviour;

/// A pool of one particle effect. It grows on demand and never shrinks.
class ParticleController : public Tracked {
public:
    /// The template puts a ParticleBehaviour on its root.
    explicit ParticleController(Template particle) : _particle(std::move(particle)) {}

    void Initialize(Transform& particleParent);
    /// The instance returns to the pool when it has played.
    void PlayParticle(Vec3 position);

    ParticleBehaviour& GetParticle();
    void DeleteParticle(ParticleBehaviour& particle);
    /// A new, inactive instance.
    ParticleBehaviour& CreateParticle();

private:
    Template _particle;
    std::deque<Ref<ParticleBehaviour>> _particlePool;
    Ref<Transform> _particleParent;
};
