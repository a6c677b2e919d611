/*
 * Animates an object's scale with tweens on its transform, growing it in two steps of 0.2 seconds
 * or shrinking it in one.
 */
#include "game/meta/upgrades/ScaleEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kOvershoot = 1.2f;

}  // namespace

void ScaleEffect::Show(GameObject& object) {
    Transform& pose = object.GetTransform();
    object.SetActive(true);
    // Read before the scale is set to 0, or both targets would be 0. A size of 2 grows to 2.4,
    // then settles at 2.
    const Vec3 rest = pose.LocalScale();
    Tweens::Complete(pose, false);
    pose.SetLocalScale(0);
    Tweens::Sequence(pose)
        .Append(Tweens::Scale(pose, rest * kOvershoot, kStepSeconds))
        .Append(Tweens::Scale(pose, rest, kStepSeconds));
}

void ScaleEffect::Hide(GameObject& object) {
    Transform& pose = object.GetTransform();
    Tweens::Complete(pose, false);
    Tweens::Scale(pose, 0, kStepSeconds).OnComplete(object, [&object] { object.SetActive(false); });
}
