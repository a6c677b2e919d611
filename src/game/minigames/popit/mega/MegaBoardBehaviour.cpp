/*
 * Tilts the board by where a press lands, then swings it back. A new press adds to whatever tilt
 * is left.
 */
#include "game/minigames/popit/mega/MegaBoardBehaviour.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kDegreesPerUnit = 5;
constexpr float kSteepestTilt = 15;

float DegreesBetween(Quat a, Quat b) {
    // Since q and -q are the same rotation, the sign is dropped; the cap at 1 keeps rounding from
    // making acos return NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

}  // namespace

void MegaBoardBehaviour::Awake() {
    _restRotation = GetTransform().Rotation();
}

void MegaBoardBehaviour::PunchRotation(const Transform& target) {
    // The return from an earlier press would fight this one.
    Tweens::Kill(&GetTransform());
    if (DegreesBetween(_restRotation, GetTransform().Rotation()) > kSteepestTilt) return ReturnToRest();

    const Vec3 place = target.LocalPosition();
    // A pop at local (2, 1) adds -5 degrees about x and -10 about z.
    Tweens::LocalRotate(GetTransform(), Vec3(place.y, 0, place.x) * -kDegreesPerUnit, 0.5f, RotateMode::Additive)
        .OnComplete(this, &MegaBoardBehaviour::ReturnToRest);
}

void MegaBoardBehaviour::ReturnToRest() {
    Tweens::Rotate(GetTransform(), _restRotation, 0.3f);
}
