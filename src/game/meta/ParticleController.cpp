/*
 * Recycles particle instances through a queue: playing takes one from the front, and its finish
 * callback switches it off and puts it at the back. Initialize has to come first, because it sets
 * the parent that new instances are created under.
 */
#include "game/meta/ParticleController.h"

#include "game/effects/ParticleBehaviour.h"

void ParticleController::Initialize(Transform& particleParent) {
    constexpr int kFirstInstances = 5;
    _particleParent = particleParent;
    for (int made = 0; made < kFirstInstances; ++made) _particlePool.emplace_back(CreateParticle());
}

void ParticleController::PlayParticle(Vec3 position) {
    ParticleBehaviour& particle = GetParticle();
    particle.GetTransform().SetPosition(position);
    particle.PlayParticle(this, [this, &particle] { DeleteParticle(particle); });
}

ParticleBehaviour& ParticleController::GetParticle() {
    // With all five first instances playing, a sixth is made here and joins the pool when it
    // finishes.
    if (_particlePool.empty()) _particlePool.emplace_back(CreateParticle());
    ParticleBehaviour& particle = *_particlePool.front();
    _particlePool.pop_front();
    particle.GetObject().SetActive(true);
    return particle;
}

void ParticleController::DeleteParticle(ParticleBehaviour& particle) {
    particle.GetObject().SetActive(false);
    _particlePool.emplace_back(particle);
}

ParticleBehaviour& ParticleController::CreateParticle() {
    GameObject& instance = Scene::Instantiate("Particle", _particle, {.parent = _particleParent, .active = false});
    return *instance.Get<ParticleBehaviour>();
}
