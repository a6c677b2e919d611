#pragma once

#include "engine/scene/Component.h"

/// Plays the particle system on its object and reports when the last particle is gone.
class ParticleBehaviour : public Component {
public:
    /// The callback replaces that of an earlier play, and lapses with its owner.
    void PlayParticle(Owner owner, Action onStopped);

private:
    Subscription _onStopped{};
};
