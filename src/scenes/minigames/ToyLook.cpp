/*
 * Fits a model into a set size on a pivot below the body, then poses that pivot every late frame.
 * SetPose, Squash and collisions only store goals or speeds; LateUpdate feeds them through springs
 * and easing, so changes never snap. The body itself is only read, never moved.
 */
#include "scenes/minigames/ToyLook.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Model.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/MeshRenderer.h"

// Speed is updated before value, which keeps the step steadier. The damping is about half of what
// would stop all overshoot (2 x sqrt(240) = 31), hence the wobble.
void ToyLook::Spring::Pull(float target, float seconds) {
    constexpr float kStiffness = 240;
    constexpr float kDamping = 15;
    speed += ((target - value) * kStiffness - speed * kDamping) * seconds;
    value += speed * seconds;
}

void ToyLook::OnAttached() {
    GameObject& pivot = GetObject().AddChild("Look");
    GameObject& model = pivot.AddChild("Model");
    // Starts at nothing; the size spring then pulls it up to the share, which makes the toy pop
    // in.
    _pivot = pivot.GetTransform().SetLocalScale(0);
    _renderer = model.Add<MeshRenderer>({.model = _setup.model});

    const Bounds bounds = _renderer->LocalBounds();
    const Vec3 sides = bounds.Size();
    const float scale = _setup.size / std::max({sides.x, sides.y, sides.z});
    // The longest side becomes the set size: sides of 2, 1 and 1 with size 0.9 give a scale of
    // 0.45. The shift puts the model's middle on the pivot, so that it turns about its centre.
    model.GetTransform().SetLocalScale(scale).SetLocalPosition(bounds.Center() * -scale);

    const float turn = Random::Range(-22.0f, 22.0f);
    _rest = _renderer->GetModel()->liesFlat ? Euler(_setup.flatLean, 0, turn)
                                            : Euler(_setup.lean, 0, 0) * Euler(0, turn, 0);
    _phase = Random::Range(0.0f, 2 * kPi);
}

void ToyLook::Start() {
    // Without this the first frame would measure a leap from the origin as speed.
    _lastPosition = GetTransform().Position();
}

void ToyLook::SetPose(float share, Vec3 offset) {
    _share = share;
    _offset = offset;
}

void ToyLook::Squash(float strength) {
    _squash.speed = 4.5f * strength;
}

void ToyLook::OnCollisionEnter(const Collision& /*collision*/) {
    // Uses the smoothed speed of the last late frame: 0.6 or less does nothing, 1.8 gives half
    // strength.
    const float strength = InverseLerp(0.6f, 3, glm::length(_velocity));
    if (strength > 0) Squash(strength);
}

void ToyLook::LateUpdate() {
    constexpr float kLongestStep = 1.0f / 30;  // Keeps the springs stable through a slow frame.
    // A paused frame would divide by zero below.
    if (Time::Delta() <= 0) return;
    const float seconds = std::min(Time::Delta(), kLongestStep);
    const float ease = 12 * seconds;

    const Vec3 position = GetTransform().Position();
    // The speed needs the true frame time; only the easing uses the capped one.
    _velocity = Lerp(_velocity, (position - std::exchange(_lastPosition, position)) / Time::Delta(), ease);
    _eagerness = MoveTowards(_eagerness, _setup.isEager && _setup.isEager() ? 1.0f : 0.0f, 4 * seconds);
    _phase = Repeat(_phase + 2.6f * seconds, 2 * kPi);
    _size.Pull(_share, seconds);
    _squash.Pull(0, seconds);

    const Vec3 drift = glm::clamp(_velocity * 7.0f, -32.0f, 32.0f);
    const Quat heading = Euler(0, Camera::Main()->GetTransform().EulerAngles().y, 0);
    const Quat sway = Euler(0, 0, std::sin(_phase) * (2.5f + 9 * _eagerness));
    const Vec3 hop = kUp * (std::abs(std::cos(_phase * 2)) * _eagerness * 0.13f * _setup.size);
    const float squash = _squash.value;
    // The hop is upward in the world, so it is turned into the body's space, where the pivot's
    // position is given. The size is kept from going below zero when its spring overshoots.
    _pivot->SetRotation(Euler(drift.z, 0, -drift.x) * heading * _rest * sway)
        .SetLocalPosition(Lerp(_pivot->LocalPosition(), _offset + glm::inverse(GetTransform().Rotation()) * hop, ease))
        .SetLocalScale(std::max(_size.value, 0.0f) * Vec3(1 + squash, 1 - squash, 1));
}
