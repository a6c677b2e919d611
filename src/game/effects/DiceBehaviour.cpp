/*
 * Turns a die through two random tumbles to the rotation set up for the wanted value, so the
 * outcome is fixed before the roll starts.
 */
#include "game/effects/DiceBehaviour.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void DiceBehaviour::Roll(int endValue, float duration, Owner owner, Action onDiceDestroyed) {
    Transform& die = GetTransform();
    const Vec3 faceUp = GetRotation(endValue);
    const TweenSequence roll = Tweens::Sequence(die);
    for (int tumble = 0; tumble < 2; ++tumble) {
        roll.Append(Tweens::Rotate(die, EulerAngles(Random::Rotation()) + faceUp, duration).SetEase(Ease::Linear));
    }
    // With a duration of 0.5 the callback comes after 2.5 seconds: three turns and the pause. It
    // runs before the die is destroyed.
    roll.Append(Tweens::Rotate(die, faceUp, duration))
        .AppendInterval(1)
        .AppendCallback(owner, std::move(onDiceDestroyed))
        .AppendCallback(this, [this] { GetObject().Destroy(); });
}

Vec3 DiceBehaviour::GetRotation(int endValue) const {
    const auto side = std::ranges::find(_setup.sides, static_cast<SideValues>(endValue), &Side::side);
    return side == _setup.sides.end() ? Vec3(0) : side->rotation;
}
