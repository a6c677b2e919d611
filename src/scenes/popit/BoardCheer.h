#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class ParticleSystem;

/// Makes the board on its object leap and twirl when the level is won.
class BoardCheer : public Component {
public:
    struct Setup {
        Ref<ParticleSystem> sparkles;
        Ref<AudioSource> audio;
    };

    explicit BoardCheer(Setup setup) : _setup(std::move(setup)) {}

private:
    void Awake() override;
    Routine Cheer();

    Setup _setup;
};
