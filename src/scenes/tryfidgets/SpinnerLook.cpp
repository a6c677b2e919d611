/*
 * Turns the look ahead of the rotor by the velocity times the seconds since the last physics step,
 * which each step takes back.
 */
#include "scenes/tryfidgets/SpinnerLook.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/visuals/WorldSprite.h"
#include "game/meta/AudioController.h"
#include "game/tryfidgets/toys/SpinnerBehaviour.h"

namespace {

constexpr float kSlow = 200;  ///< Degrees a second, as is the next.
constexpr float kFast = 1300;
constexpr float kDegreesPerPurr = 120;

}  // namespace

void SpinnerLook::FixedUpdate() {
    _ahead -= Time::Delta();
}

void SpinnerLook::Update() {
    const Vec3 velocity = _setup.spinner->AngularVelocity();
    _ahead += Time::Delta();
    GetTransform().SetLocalEulerAngles(velocity * _ahead);

    const float speed = glm::length(velocity);
    // At 750 degrees a second the pace is 0.5, which gives half-clear streaks and a purr at 1.15.
    const float pace = InverseLerp(kSlow, kFast, speed);
    _setup.swirl->SetColor(kWhite.WithAlpha(pace));

    _sincePurr += std::min(speed, kFast) * Time::Delta();
    if (_sincePurr < kDegreesPerPurr) return;
    _sincePurr = 0;
    AudioController::PlayEffect("fidgets/purr", 0.8f + 0.7f * pace);
}
