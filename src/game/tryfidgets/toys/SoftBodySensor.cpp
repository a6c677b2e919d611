/*
 * Moves an offset towards a pressed target as a damped spring, overshooting and settling after
 * Press or Release changes that target.
 */
#include "game/tryfidgets/toys/SoftBodySensor.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace {

constexpr float kStiffness = 330;
constexpr float kDamping = 7;
constexpr float kLongestStep = 1.0f / 30;  ///< Seconds; a longer one would blow the spring up.
constexpr float kAtRest = 0.002f;

}  // namespace

void SoftBodySensor::Press(Vec3 point, Vec3 push) {
    _point = point;
    _target = push;
}

void SoftBodySensor::Update() {
    const float step = std::min(Time::Delta(), kLongestStep);
    // Velocity goes first and the offset then uses the new value, which keeps the spring steadier.
    // From rest, a target of 0.3 and a step of 1/60 give a velocity of 1.65 and an offset of
    // 0.0275.
    _velocity += ((_target - _offset) * kStiffness - _velocity * kDamping) * step;
    _offset += _velocity * step;
    // Both distance and speed must be small, or the spring would freeze while swinging through its
    // target. Landing exactly on it lets SoftBodyEffect skip further work.
    if (glm::distance(_offset, _target) + glm::length(_velocity) * kLongestStep < kAtRest) {
        _offset = _target;
        _velocity = Vec3(0);
    }
}
