#pragma once

#include "engine/ui/Graphic.h"

class ParticleSystem;

/// Draws a particle system of `ParticleSpace::Interface` in a canvas, around its object's pivot.
class UiParticles : public Graphic {
public:
    struct Setup {
        Ref<ParticleSystem> system;
    };

    explicit UiParticles(Setup setup) : Graphic(kWhite, false), _system(setup.system) {}

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    Ref<ParticleSystem> _system;
};
