#pragma once

#include <string_view>

#include "engine/ui/RectTransform.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/TrailRenderer.h"

/// Particle systems that play as one. The first is the one to play, stop and listen to.
using Effect = std::vector<ParticleSystem::Setup>;

/// The effects that levels and screens share, each sized for a toy of two units. One that is aimed goes along its
/// object's y axis.
class Effects {
public:
    // These play once.
    static Effect Puff(Color color = kWhite);  ///< A cloud with stars, in which something comes or goes.
    static Effect Dust(Color color = kWhite);  ///< A low ring where something lands.
    static Effect Pop(Color color = kWhite);   ///< A ring and droplets, for a press.
    static Effect Sparkle();
    static Effect Confetti();      ///< A cannon's shot, some eight units high.
    static Effect ConfettiRain();  ///< Falls for a while from a line ten units wide: the screen's, in the interface.
    static Effect FireBurst();

    // These run from Play to Stop.
    static Effect Twinkle();
    static Effect Fire();
    static Effect WaterJet(Color color = kWater);  ///< About three units long.

    static TrailRenderer::Setup Trail(Color color = Color::Hex(0xFFE04A));

    /// The same effect, starting by itself whenever its object is shown.
    static Effect AutoPlay(Effect effect);

    /// Puts an effect on a new child, where it waits for Play.
    static ParticleSystem& Add(GameObject& parent, Effect effect, Vec3 localPosition = Vec3(0), float scale = 1);
    /// Likewise in a canvas, where a unit is a tenth of the screen's width and time never stands still.
    static ParticleSystem& AddToUi(GameObject& parent, Effect effect, const Anchoring& anchoring = {}, float scale = 1);
    /// Puts an effect on the object itself, as a template does.
    static ParticleSystem& Build(GameObject& object, Effect effect, float scale = 1);
    /// Plays an effect once, on an object that then destroys itself.
    static void PlayAt(Effect effect, Vec3 position, float scale = 1);

private:
    static constexpr Color kWater = Color::Hex(0x6FD6FF);
};
