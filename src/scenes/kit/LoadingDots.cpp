/*
 * Awake lays out one bead for each rainbow colour across the object's width, and Update then moves
 * them up and down. Update takes every child for a bead, so nothing else may be put under this
 * object.
 */
#include "scenes/kit/LoadingDots.h"

#include "engine/scene/Time.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr float kWavesPerSecond = 1.2f;
constexpr float kLag = 0.13f;  ///< Of a wave, from one bead to the next.

}  // namespace

void LoadingDots::Awake() {
    const float count = std::size(Palette::kRainbow);
    const float step = GetObject().Get<RectTransform>()->Width() / count;
    // Centres the row: five beads in a width of 500 stand from -200 to 200.
    float x = -step * (count - 1) / 2;
    for (const Color color : Palette::kRainbow) {
        const ShapeStyle bead{
            .radius = step, .outline = Palette::kInk, .outlineWidth = 4, .face = color, .sheen = 0.4f};
        Panels::Plate(*this, Place::Center({x, 0}, Vec2(step * 0.82f)), bead);
        x += step;
    }
}

void LoadingDots::Update() {
    const float reach = GetObject().Get<RectTransform>()->Height() / 4;
    float phase = static_cast<float>(std::fmod(Time::Real() * kWavesPerSecond, 1));
    for (Transform* bead : GetTransform().Children()) {
        bead->SetLocalPosition({bead->LocalPosition().x, std::sin(phase * glm::two_pi<float>()) * reach, 0});
        // May go below zero, which the sine accepts; the fifth bead trails by 0.52 of a wave.
        phase -= kLag;
    }
}
