/*
 * Drops the earlier callback and subscribes the new one before Play, so that a replay reports only
 * to its latest caller.
 */
#include "game/effects/ParticleBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/visuals/ParticleSystem.h"

void ParticleBehaviour::PlayParticle(Owner owner, Action onStopped) {
    ParticleSystem& particle = *GetObject().Get<ParticleSystem>();
    particle.Stopped.Unsubscribe(_onStopped);
    _onStopped = particle.Stopped.SubscribeOnce(owner, std::move(onStopped));
    particle.Play();
}
