#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Motion.h"
#include "engine/tween/TweenSequence.h"

class Transform;

enum class RotateMode {
    Shortest,   ///< The shortest turn to the given angles.
    Beyond360,  ///< Angle by angle, from the present ones read as -180..180, so (0, 720, 0) is two turns.
    Additive,   ///< By the given angles, about the world's axes for `Rotate` and its own for `LocalRotate`.
};

/// A push that springs back.
struct Punch {
    Vec3 strength{0};
    int vibrato = 10;      ///< Swings a second; there is always one.
    float elasticity = 1;  ///< How far it swings past its rest: 0 not at all, 1 as far as it went out.
};

/// A random trembling about the rest pose.
struct Shake {
    Vec3 strength{1};       ///< The furthest it goes on each axis.
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< 0 swings evenly, 90 by any amount.
    bool fadeOut = true;
};

/// Makes tweens. Durations are seconds. Each has a target: it dies silently with it and can be killed through it, and
/// it runs whether or not the target is active. It first moves later in the frame, and only then reads its start value.
class Tweens {
public:
    /// Hands `set` the values from `from` to `to`: numbers, vectors or colours.
    template <class T, class Setter>
    static Tween Value(Owner target, std::type_identity_t<T> from, T to, float duration, Setter set) {
        return Custom(target, duration, [=] { return Motion::Between(from, to, set); });
    }

    /// Like `Value`, from what `get` returns when the tween starts.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(Owner target, Getter get, Setter set, std::type_identity_t<T> to, float duration) {
        return Custom(target, duration, [=] { return Motion::Between<T>(get(), to, set); });
    }

    /// Plays the motion that `plan` returns when the tween starts.
    static Tween Custom(Owner target, float duration, std::function<Motion()> plan);
    static TweenSequence Sequence(Owner target);
    /// On scaled time unless `SetUnscaled`, and never within this call.
    static Tween DelayedCall(Owner owner, float delay, Action callback);

    // The transform is the target of all these.
    static Tween Move(Ref<Transform> transform, Vec3 to, float duration);
    static Tween MoveX(Ref<Transform> transform, float to, float duration);
    static Tween MoveY(Ref<Transform> transform, float to, float duration);
    static Tween MoveZ(Ref<Transform> transform, float to, float duration);
    static Tween LocalMove(Ref<Transform> transform, Vec3 to, float duration);
    static Tween LocalMoveX(Ref<Transform> transform, float to, float duration);
    static Tween LocalMoveY(Ref<Transform> transform, float to, float duration);
    static Tween LocalMoveZ(Ref<Transform> transform, float to, float duration);
    /// From where it is through the world `points`, straight between them. The ease applies to the whole way.
    static Tween Path(Ref<Transform> transform, std::vector<Vec3> points, float duration);

    static Tween Rotate(Ref<Transform> transform, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(Ref<Transform> transform, Quat to, float duration);
    static Tween LocalRotate(Ref<Transform> transform, Vec3 degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Ref<Transform> transform, Quat to, float duration);
    static Tween LookAt(Ref<Transform> transform, Vec3 point, float duration);

    static Tween Scale(Ref<Transform> transform, Vec3 to, float duration);
    static Tween Scale(Ref<Transform> transform, float to, float duration);

    // These end where they began. Rotations are degrees about the transform's own axes; the ease applies to each swing.
    static Tween PunchRotation(Ref<Transform> transform, float duration, Punch punch);
    static Tween PunchScale(Ref<Transform> transform, float duration, Punch punch);
    static Tween ShakeRotation(Ref<Transform> transform, float duration, Shake shake);
    static Tween ShakeScale(Ref<Transform> transform, float duration, Shake shake);

    // An object, its transform and each of its components are different targets.
    static void Kill(Owner target);
    static void Complete(Owner target, bool callOnComplete = true);
    static bool IsTweening(Owner target);

    /// All of the run's tweens, for leak checks.
    static int ActiveCount();
};
