#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/minigames/cleaning/DirtLayer.h"

class MeshRenderer;
class ParticleSystem;

/// The muddy toy of the cleaning level. It stands at the world's origin, and its first child shows it.
class FidgetBehaviour : public Component {
public:
    struct Setup {
        Ref<ParticleSystem> sparkle;
        std::shared_ptr<const Texture> shine;
        float cleanEffectStartOffset = 1;  ///< Of the shine's texture, as it sweeps across.
        float cleanEffectEndOffset = -1;
        /// From the washed share to the level's progress. The jet reaches only the front, half of the toy, so a
        /// progress of 1 asks for about 87% of the front.
        float progressMultiplier = 2.3f;
    };

    explicit FidgetBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// Washes what lies within a radius of the line through a world point from the front.
    void Wash(Vec3 point, float radius);
    const DirtLayer& Dirt() const { return *_dirt; }
    float Progress() const { return (1 - Dirt().Ratio()) * _setup.progressMultiplier; }
    MeshRenderer& Renderer() const;

    /// Twitches away from a jet at that place.
    void WaterRotation(Vec3 targetPosition);
    void CleanFidget();

private:
    void Awake() override;

    Setup _setup;
    std::optional<DirtLayer> _dirt;
    Quat _initialRotation = kNoRotation;
    Vec3 _initialPosition{0};
};
