#include "game/trading/ToyPen.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/trading/PropBehaviour.h"

namespace {

constexpr float kSettleSeconds = 2;  ///< After the last arrival; a crowd would never stop jostling by itself.
constexpr float kCalmDownSeconds = 0.6f;
constexpr float kMostYaw = 16;
constexpr float kExtraGravity = 14;     ///< At the table's scale, real gravity looks like the moon's.
constexpr float kSpreadRate = 7;        ///< Speed for each unit of overlap.
constexpr float kFenceRate = 16;        ///< Speed for each unit beyond the area.
constexpr Vec2 kFenceGive{0.1f, 0.2f};  ///< However hard a crowd pushes, no toy gets further out than this.
constexpr float kMostSpeed = 3.5f;
constexpr float kRightingRate = 12;  ///< Turning speed for each radian off the resting pose.

}  // namespace

void ToyPen::Admit(PropBehaviour& prop) {
    Rect area = _setup.area;
    const float height = prop.GetObject().Get<Collider>()->WorldBounds().Size().y;
    area.max.y = std::max(area.min.y, area.max.y - height * _setup.depthPerHeight);
    _toys.push_back({prop, area, Random::Range(-kMostYaw, kMostYaw)});
    _busySeconds = kSettleSeconds;
    prop.Body().SetAngularVelocity(Random::InsideUnitSphere() * 6.0f);
}

void ToyPen::FixedUpdate() {
    std::erase_if(_toys, [](const Toy& toy) { return !toy.prop || toy.prop->Body().IsKinematic(); });
    if (_busySeconds <= 0) return;
    _busySeconds -= Time::Delta();

    for (const Toy& toy : _toys) {
        if (!Tweens::IsTweening(toy.prop->GetTransform())) {
            Confine(toy);
            Steer(toy);
            continue;
        }
        // Still gliding in, so the wait starts over. It must gather no speed on the way.
        _busySeconds = kSettleSeconds;
        toy.prop->Body().SetVelocity(glm::max(toy.prop->Body().Velocity(), Vec3(0, -3, 0)));
    }
}

Vec2 ToyPen::SpotOf(const Toy& toy) const {
    const Vec3 position = GetTransform().InverseTransformPoint(toy.prop->GetTransform().Position());
    return {position.x, position.z};
}

Vec2 ToyPen::Crowding(const Toy& toy) const {
    Vec2 push{0};
    for (const Toy& other : _toys) {
        const Vec2 away = SpotOf(toy) - SpotOf(other);
        const float overlap = _setup.toySpacing - glm::length(away);
        if (&other == &toy || overlap <= 0) continue;
        // The pen is wide and shallow, so toys part sideways even when one lands right behind another.
        const float side = away.x > 0 || (away.x == 0 && &toy > &other) ? 1 : -1;
        push += Normalized(away + Vec2(side * 0.15f, 0)) * overlap;
    }
    return push;
}

void ToyPen::Confine(const Toy& toy) const {
    const Vec2 spot = SpotOf(toy);
    const Vec2 back = glm::clamp(spot, _setup.area.min - kFenceGive, _setup.area.max + kFenceGive) - spot;
    if (back == Vec2(0)) return;
    Transform& transform = toy.prop->GetTransform();
    transform.SetPosition(transform.Position() + GetTransform().Rotation() * Vec3(back.x, 0, back.y));
}

void ToyPen::Steer(const Toy& toy) const {
    Rigidbody& body = toy.prop->Body();
    const Vec2 spot = SpotOf(toy);
    const float zeal = Clamp01(_busySeconds / kCalmDownSeconds);
    Vec2 drift =
        Crowding(toy) * kSpreadRate * zeal + (glm::clamp(spot, toy.area.min, toy.area.max) - spot) * kFenceRate;
    drift = Normalized(drift) * std::min(glm::length(drift), kMostSpeed);
    body.SetVelocity(GetTransform().Rotation() * Vec3(drift.x, body.Velocity().y, drift.y));
    body.AddForce(-kUp * kExtraGravity * zeal);

    Quat error = GetTransform().Rotation() * Euler(0, toy.yaw, 0) * glm::inverse(toy.prop->GetTransform().Rotation());
    if (error.w < 0) error = -error;
    const Vec3 righting = Vec3(error.x, error.y, error.z) * 2.0f * kRightingRate * zeal;
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), righting, 0.35f));
}
