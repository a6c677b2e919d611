/*
 * Describes particle effects as data and turns them into objects. An `Effect` is a list of setups,
 * one per layer; functions such as `Puff` or `Fire` only fill in that list, and nothing exists in
 * the scene until `Assemble` has run. `Build` and `Add` lead there for the world and `AddToUi` for
 * the interface, while `PlayAt` makes a self-starting object that is removed when its first system
 * stops. Since the setups are moved into the components, changes such as `AutoPlay` have to be
 * made before building.
 */
#include "scenes/kit/Effects.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/visuals/UiParticles.h"
#include "scenes/kit/Palette.h"

namespace {

using enum ParticleShape;

// Effects are written in world units, and ten of them span the screen's width; `AddToUi` scales by
// this.
constexpr float kInterfaceUnit = kScreenSize.x / 10;
constexpr Between kAnyWay{0, 360};
constexpr Color kGold = Color::Hex(0xFFE04A);
constexpr Color kPaleGold = Color::Hex(0xFFF6B8);

ParticleLook ConfettiLook() {
    // Repeats act as weights: with an even pick, half the pieces are strips, a third streamers and
    // a sixth stars.
    return {.shapes = {Strip, Strip, Strip, Star, Streamer, Streamer},
            .colors = {std::begin(Palette::kRainbow), std::end(Palette::kRainbow)},
            .size = {0.36f, 0.62f},
            .shrinkOut = 0.2f};
}

// Shared by `FireBurst` and `Fire`, which differ in their emission. The negative gravity makes the
// drops rise while they shrink and turn from gold to red.
ParticleSystem::Setup Flames(ParticleEmission emission) {
    return {.emission = emission,
            .motion = {.gravity = -3.5f, .drag = 2, .roll = {-15, 15}},
            .look = {.shapes = {Drop},
                     .colors = {kGold, Color::Hex(0xFFC42E)},
                     .endColor = Color::Hex(0xFF4D4A),
                     .size = {0.75f, 1.2f},
                     .endSize = 0.6f,
                     .growIn = 0.2f,
                     .shrinkOut = 0.5f}};
}

// Small sparks to go with the flames. They shrink away late and rise more gently, with a gravity
// of -1 against -3.5.
ParticleSystem::Setup Embers(ParticleEmission emission) {
    return {.emission = emission,
            .motion = {.gravity = -1, .drag = 1.5f},
            .look = {.colors = {kGold, Color::Hex(0xFFA53D)}, .size = {0.07f, 0.15f}, .shrinkOut = 0.6f}};
}

ParticleSystem::Setup Sparkles(ParticleEmission emission) {
    return {.emission = emission,
            .motion = {.drag = 4, .spin = {-40, 40}},
            .look = {.shapes = {Sparkle},
                     .colors = {kWhite, kWhite, kPaleGold, kGold},
                     .size = {0.4f, 0.9f},
                     .growIn = 0.35f,
                     .shrinkOut = 0.6f}};
}

/// Each system after the first gets an object of its own below the first one's.
ParticleSystem& Assemble(GameObject& object, Effect effect, float scale, bool inInterface) {
    for (std::size_t index = 0; index < effect.size(); ++index) {
        ParticleSystem::Setup& setup = effect[index];
        // Multiplied and not assigned, so that a layer's own scale relative to the others
        // survives.
        setup.scale *= scale;
        if (inInterface) {
            setup.space = ParticleSpace::Interface;
            // Keeps interface effects running while the game's time is slowed or stopped.
            setup.unscaledTime = true;
        }
        // The first system goes on the given object itself and the others on children, so moving
        // or destroying that object takes the whole effect along.
        GameObject& host = index == 0 ? object : object.AddChild("Layer");
        // Empties the setup, so it must not be read after this.
        ParticleSystem& system = host.Add<ParticleSystem>(std::move(setup));
        if (!inInterface) continue;
        // The first object already has its RectTransform from `AddToUi`; the added layers need one
        // of their own.
        if (index > 0) host.Add<RectTransform>();
        host.Add<UiParticles>({.system = system});
    }
    // The first layer stands for the effect. The list must not be empty, or there would be no
    // system to return.
    return *object.Get<ParticleSystem>();
}

}  // namespace

// Fourteen clouds that brake hard and then drift upwards, with nine gold stars flying out faster.
// The shape is written as `ParticleShape::Puff` because the plain name means this function inside
// `Effects`.
Effect Effects::Puff(Color color) {
    return {{.emission = {.burst = 14, .box = Vec3(0.6f), .speed = {3, 6}, .lifetime = {0.45f, 0.7f}},
             .motion = {.gravity = -1.5f, .drag = 6, .roll = {-30, 30}, .spin = {-40, 40}},
             .look = {.shapes = {ParticleShape::Puff},
                      .colors = {color},
                      .size = {0.9f, 1.4f},
                      .growIn = 0.2f,
                      .shrinkOut = 0.7f}},
            {.emission = {.burst = 9, .speed = {7, 10}, .lifetime = {0.5f, 0.8f}},
             .motion = {.gravity = 2, .drag = 4.5f, .roll = kAnyWay, .spin = {-200, 200}},
             .look = {.shapes = {Star}, .colors = {kGold}, .size = {0.28f, 0.45f}, .shrinkOut = 0.5f}}};
}

Effect Effects::Dust(Color color) {
    // Angles of 76 to 84 degrees are almost at right angles to the emission's direction, so the
    // dust spreads outwards in a flat ring.
    return {{.emission = {.burst = 12, .angle = {76, 84}, .speed = {6, 8}, .lifetime = {0.35f, 0.5f}},
             .motion = {.gravity = -1, .drag = 5.5f, .roll = {-30, 30}},
             .look = {.shapes = {ParticleShape::Puff},
                      .colors = {color},
                      .size = {0.4f, 0.65f},
                      .growIn = 0.3f,
                      .shrinkOut = 0.7f}}};
}

Effect Effects::Pop(Color color) {
    // A single ring with no speed: it stays where it is and grows while it fades, and the second
    // layer's dots and stars fly out through it.
    return {{.emission = {.burst = 1, .speed = 0, .lifetime = 0.25f},
             .look = {.shapes = {Ring}, .colors = {color}, .size = 0.8f, .endSize = 2.6f, .fadeOut = 0.8f}},
            {.emission = {.burst = 9, .speed = {6, 8}, .lifetime = {0.2f, 0.35f}},
             .motion = {.drag = 5},
             .look = {.shapes = {Dot, Star}, .colors = {color}, .size = {0.18f, 0.32f}, .shrinkOut = 0.7f}}};
}

Effect Effects::Sparkle() {
    // Seven at once and 22 a second for half a second make about 18 sparkles, the last of them
    // gone after 1.3 seconds at most.
    return {Sparkles(
        {.burst = 7, .rate = 22, .duration = 0.5f, .box = Vec3(1.4f), .speed = {2, 4.5f}, .lifetime = {0.5f, 0.8f}})};
}

Effect Effects::Confetti() {
    // The wide range of speeds, 9 to 27, pulls the single burst of 70 pieces apart into a tall
    // cloud.
    return {{.emission = {.burst = 70, .angle = {0, 30}, .speed = {9, 27}, .lifetime = {1.8f, 2.6f}},
             .motion = {.gravity = 8, .drag = 2.2f, .roll = kAnyWay, .spin = {-240, 240}, .flutter = 1.3f},
             .look = ConfettiLook()}};
}

Effect Effects::ConfettiRain() {
    return {{.emission = {.burst = 12,
                          .rate = 32,
                          .duration = 2.5f,
                          .box = {10, 0, 0},
                          .direction = -kUp,
                          .angle = {0, 35},
                          .speed = {2, 9},
                          .lifetime = {3.5f, 4.5f}},
             .motion = {.gravity = 3.2f, .drag = 0.8f, .roll = kAnyWay, .spin = {-160, 160}, .flutter = 0.8f},
             .look = ConfettiLook()}};
}

Effect Effects::FireBurst() {
    return {Flames({.burst = 22, .box = {1, 0.2f, 1}, .angle = {0, 50}, .speed = {2, 6}, .lifetime = {0.45f, 0.8f}}),
            Embers({.burst = 18, .angle = {0, 60}, .speed = {4, 8}, .lifetime = {0.6f, 1}})};
}

Effect Effects::Twinkle() {
    // Loops until it is stopped. At 5 a second and a life of about 0.9 seconds, four or five
    // sparkles show at a time.
    return {
        Sparkles({.burst = 1, .rate = 5, .loop = true, .box = Vec3(2.4f), .speed = 0.3f, .lifetime = {0.7f, 1.1f}})};
}

Effect Effects::Fire() {
    // The steady counterpart of `FireBurst`: there is no burst, so the fire builds up over its
    // first second to about 24 flames, 30 a second living 0.8 seconds on average.
    return {Flames({.rate = 30,
                    .loop = true,
                    .box = {1.2f, 0.1f, 0.8f},
                    .angle = {0, 15},
                    .speed = {0.8f, 2},
                    .lifetime = {0.6f, 1}}),
            Embers({.rate = 8,
                    .loop = true,
                    .box = {1.2f, 0.1f, 0.8f},
                    .angle = {0, 30},
                    .speed = {2, 4},
                    .lifetime = {0.8f, 1.3f}})};
}

Effect Effects::WaterJet(Color color) {
    // The core has neither gravity nor drag, so it runs straight and ends by lifetime alone:
    // between 10 * 0.24 = 2.4 and 12 * 0.3 = 3.6 units away. The spray in the second layer starts
    // at 4 degrees, where the core's cone ends, and does fall.
    return {{.emission = {.rate = 150, .loop = true, .angle = {0, 4}, .speed = {10, 12}, .lifetime = {0.24f, 0.3f}},
             .motion = {.streak = 0.035f},
             .look = {.colors = {color, color, Lerp(color, kWhite, 0.6f)},
                      .size = {0.08f, 0.13f},
                      .endSize = 2.2f,
                      .fadeOut = 0.3f}},
            {.emission = {.rate = 55, .loop = true, .angle = {4, 16}, .speed = {7, 11}, .lifetime = {0.25f, 0.38f}},
             .motion = {.gravity = 5},
             .look = {.colors = {kWhite, color}, .size = {0.06f, 0.13f}, .shrinkOut = 0.4f}}};
}

TrailRenderer::Setup Effects::Trail(Color color) {
    return {.width = 0.4f, .color = color, .endColor = kWhite.WithAlpha(0.3f)};
}

// Takes a copy and marks all layers, since each is a system of its own with its own start.
Effect Effects::AutoPlay(Effect effect) {
    for (ParticleSystem::Setup& setup : effect) setup.playOnEnable = true;
    return effect;
}

ParticleSystem& Effects::Add(GameObject& parent, Effect effect, Vec3 localPosition, float scale) {
    return Build(parent.AddChild("Effect", localPosition), std::move(effect), scale);
}

ParticleSystem& Effects::AddToUi(GameObject& parent, Effect effect, const Anchoring& anchoring, float scale) {
    GameObject& object = RectTransform::Create(parent, "Effect", anchoring).GetObject();
    // The caller's scale stays in world terms; the conversion to interface units happens here.
    return Assemble(object, std::move(effect), scale * kInterfaceUnit, true);
}

ParticleSystem& Effects::Build(GameObject& object, Effect effect, float scale) {
    return Assemble(object, std::move(effect), scale, false);
}

void Effects::PlayAt(Effect effect, Vec3 position, float scale) {
    // Set on the first layer alone: its object is the root, and the other layers are children that
    // go with it. A looping effect does not run out, so its object would remain.
    effect.at(0).destroyWhenStopped = true;
    // Captures by reference and moves the effect out, so it may run only once and not after this
    // function has returned.
    const auto build = [&](GameObject& root) { Build(root, AutoPlay(std::move(effect)), scale); };
    Scene::Instantiate("Effect", build, {.position = position});
}
