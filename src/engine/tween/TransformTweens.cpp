// The members of Tweens that move, turn and scale a transform.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

/// One readable and writable value of a transform.
template <class T>
struct Property {
    // Pointers to members let one tween builder serve world and local values alike.
    T (Transform::*get)() const;
    Transform& (Transform::*set)(T);

    T Of(const Ref<Transform>& transform) const { return (*transform.*get)(); }
    void Set(const Ref<Transform>& transform, T value) const { (*transform.*set)(value); }
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
// The `Vec3` in the type picks the overload of `SetLocalScale` that takes a vector, not the one
// that takes a float.
constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quat> kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

Tween AllAxes(Ref<Transform> transform, Property<Vec3> property, Vec3 to, float duration) {
    const auto get = [=] { return property.Of(transform); };
    const auto set = [=](Vec3 value) { property.Set(transform, value); };
    return Tweens::To(transform, get, set, to, duration);
}

Tween OneAxis(Ref<Transform> transform, Property<Vec3> property, int axis, float to, float duration) {
    const auto get = [=] { return property.Of(transform)[axis]; };
    const auto set = [=](float value) {
        // Read afresh at every step, so that the other two axes keep whatever else has written to
        // them. This lets a `MoveX` and a `MoveY` run on one transform together.
        Vec3 whole = property.Of(transform);
        whole[axis] = value;
        property.Set(transform, whole);
    };
    return Tweens::To(transform, get, set, to, duration);
}

/// Turns about one axis, so that an overshoot or a further lap goes on the same way round.
Motion ShortestTurn(Ref<Transform> transform, Property<Quat> property, Quat to) {
    const Quat from = property.Of(transform);
    // The turn that leads from `from` to `to` when multiplied on the left, which is also how
    // `show` applies it.
    Quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation, but a negative w stands for more than
    // half a turn. Flipping it makes a turn of 270 degrees one of 90 the other way round.
    if (turn.w < 0) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    // The vector part has the length of the half angle's sine, and w is its cosine. For a quarter
    // turn both are about 0.707, so `atan2` gives 45 degrees, doubled to 90.
    const float degrees = glm::degrees(2 * std::atan2(glm::length(axis), turn.w));
    const auto show = [=](float progress) {
        // At the end `to` itself is set, free of the rounding in the product.
        property.Set(transform, progress == 1 ? to : AngleAxis(degrees * progress, axis) * from);
    };
    return {show};
}

// `Shortest` goes straight to the target pose, `Additive` treats `degrees` as an amount on top of
// the current pose, and any other mode moves the Euler angles themselves.
Motion Turn(Ref<Transform> transform, Property<Quat> property, Vec3 degrees, RotateMode mode) {
    if (mode == RotateMode::Shortest) return ShortestTurn(transform, property, Euler(degrees));

    const Quat from = property.Of(transform);
    if (mode == RotateMode::Additive) {
        // A local rotation is turned about the transform's own axes, with the added turn on the
        // right; a world rotation about the world's axes, with it on the left.
        const bool ownAxes = property.get == kLocalRotation.get;
        return Motion::Between(Vec3(0), degrees, [=](Vec3 added) {
            property.Set(transform, ownAxes ? from * Euler(added) : Euler(added) * from);
        });
    }
    Vec3 start = EulerAngles(from);
    for (int axis = 0; axis < 3; ++axis) start[axis] = DeltaAngle(0, start[axis]);
    // The angles are mixed as plain numbers, so the target is not reduced to the shortest way:
    // from 0 to 720 makes two whole turns.
    return Motion::Between(start, degrees, [=](Vec3 angles) { property.Set(transform, Euler(angles)); });
}

Motion AlongPath(Ref<Transform> transform, std::vector<Vec3> points) {
    // The path starts where the transform is when the motion is planned. The list is therefore
    // never empty, and `back` is valid even if the caller gave no points.
    points.insert(points.begin(), transform->Position());
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);

    // Walks the legs by distance, so that equal progress covers equal lengths however the points
    // are spaced. With legs of 3 and 1, progress 0.875 is a distance of 3.5: past the first leg
    // and halfway along the second.
    const auto pointAt = [=](float distance) {
        for (size_t i = 1; i < points.size(); ++i) {
            const float leg = glm::distance(points[i - 1], points[i]);
            // Equal neighbouring points make a leg of length 0. An ease that dips below 0 gives a
            // negative distance, which would then be divided by that 0.
            if (leg > 0 && distance < leg) return Lerp(points[i - 1], points[i], distance / leg);
            distance -= leg;
        }
        // Taken for an overshoot or a later lap, which rest on the last point, and for a path
        // without length.
        return points.back();
    };
    const auto show = [=, end = points.back()](float progress) {
        transform->SetPosition(progress == 1 ? end : pointAt(length * progress));
    };
    return {show};
}

/// The turning points of a swinging motion, as offsets from the rest pose.
using Swings = std::vector<Vec3>;

int SwingCount(int vibrato, float duration) {
    return std::max(1, TruncateToInt(static_cast<float>(vibrato) * duration) - 1);
}

// Swings to alternate sides, ever weaker, with the backward ones also scaled by the elasticity.
// Strength 10, elasticity 0.5 and four swings give 10, -3.75, 5 and -1.25; an elasticity of 0
// never passes rest.
Swings SwingsOf(const Punch& punch, float duration) {
    Swings swings(SwingCount(punch.vibrato, duration));
    for (size_t i = 0; i < swings.size(); ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings.size());
        swings[i] = punch.strength * fade * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity));
    }
    return swings;
}

Swings SwingsOf(const Shake& shake, float duration) {
    Swings swings(SwingCount(shake.vibrato, duration));
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis draws its own first side, so the three do not swing in step.
        float side = Random::Range(0, 2) == 0 ? 1 : -1;
        for (size_t i = 0; i < swings.size(); ++i, side = -side) {
            const float fade = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings.size()) : 1;
            // A wider random angle lets a swing fall shorter: 0 keeps the full strength, 60
            // degrees at least half of it.
            const float reach = std::cos(glm::radians(Random::Range(0.0f, shake.randomness)));
            swings[i][axis] = shake.strength[axis] * side * fade * reach;
        }
    }
    return swings;
}

/// From rest through the swings and back to rest.
Motion Swinging(Swings stops, std::function<void(Vec3 offset)> set) {
    stops.insert(stops.begin(), Vec3(0));
    stops.emplace_back(0);
    const int legs = static_cast<int>(stops.size()) - 1;
    const auto show = [=](float progress) {
        // The clamp keeps an overshoot or a later lap within the list of stops.
        const float position = Clamp01(progress) * static_cast<float>(legs);
        // At the very end `position` equals `legs`, and that index would have no stop after it.
        // The last leg is used instead, at its full length, which is rest.
        const int leg = std::min(static_cast<int>(position), legs - 1);
        set(Lerp(stops[leg], stops[leg + 1], position - static_cast<float>(leg)));
    };
    // Passing on the leg count has the ease applied to each swing, not once to the whole motion.
    return {.show = show, .legs = legs};
}

Tween SwingRotation(Ref<Transform> transform, float duration, Swings swings) {
    return Tweens::Custom(transform, duration, [=] {
        const Quat rest = transform->LocalRotation();
        // Each pose is built from `rest`, not from the last pose, so the offsets do not add up and
        // a zero offset restores it.
        return Swinging(swings, [=](Vec3 offset) { transform->SetLocalRotation(rest * Euler(offset)); });
    });
}

Tween SwingScale(Ref<Transform> transform, float duration, Swings swings) {
    return Tweens::Custom(transform, duration, [=] {
        const Vec3 rest = transform->LocalScale();
        return Swinging(swings, [=](Vec3 offset) { transform->SetLocalScale(rest + offset); });
    });
}

}  // namespace

Tween Tweens::Move(Ref<Transform> transform, Vec3 to, float duration) {
    return AllAxes(transform, kPosition, to, duration);
}

Tween Tweens::MoveX(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, kPosition, 0, to, duration);
}

Tween Tweens::MoveY(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, kPosition, 1, to, duration);
}

Tween Tweens::MoveZ(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, kPosition, 2, to, duration);
}

Tween Tweens::LocalMove(Ref<Transform> transform, Vec3 to, float duration) {
    return AllAxes(transform, kLocalPosition, to, duration);
}

Tween Tweens::LocalMoveX(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, kLocalPosition, 0, to, duration);
}

Tween Tweens::LocalMoveY(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, kLocalPosition, 1, to, duration);
}

Tween Tweens::LocalMoveZ(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, kLocalPosition, 2, to, duration);
}

Tween Tweens::Path(Ref<Transform> transform, std::vector<Vec3> points, float duration) {
    return Custom(transform, duration, [=] { return AlongPath(transform, points); });
}

Tween Tweens::Rotate(Ref<Transform> transform, Vec3 degrees, float duration, RotateMode mode) {
    // With the world rotation, `Additive` turns about the world's axes; `LocalRotate` uses the
    // transform's own.
    return Custom(transform, duration, [=] { return Turn(transform, kRotation, degrees, mode); });
}

Tween Tweens::Rotate(Ref<Transform> transform, Quat to, float duration) {
    return Custom(transform, duration, [=] { return ShortestTurn(transform, kRotation, to); });
}

Tween Tweens::LocalRotate(Ref<Transform> transform, Vec3 degrees, float duration, RotateMode mode) {
    return Custom(transform, duration, [=] { return Turn(transform, kLocalRotation, degrees, mode); });
}

Tween Tweens::LocalRotate(Ref<Transform> transform, Quat to, float duration) {
    return Custom(transform, duration, [=] { return ShortestTurn(transform, kLocalRotation, to); });
}

Tween Tweens::LookAt(Ref<Transform> transform, Vec3 point, float duration) {
    // The direction is worked out once, when the motion is planned; if the transform moves during
    // the turn, the target rotation stays the same.
    return Custom(transform, duration,
                  [=] { return ShortestTurn(transform, kRotation, LookRotation(point - transform->Position())); });
}

Tween Tweens::Scale(Ref<Transform> transform, Vec3 to, float duration) {
    return AllAxes(transform, kScale, to, duration);
}

Tween Tweens::Scale(Ref<Transform> transform, float to, float duration) {
    return Scale(transform, Vec3(to), duration);
}

Tween Tweens::PunchRotation(Ref<Transform> transform, float duration, Punch punch) {
    return SwingRotation(transform, duration, SwingsOf(punch, duration));
}

Tween Tweens::PunchScale(Ref<Transform> transform, float duration, Punch punch) {
    return SwingScale(transform, duration, SwingsOf(punch, duration));
}

// The random swings are drawn here, once, while the rest pose is read only when the motion is
// planned.
Tween Tweens::ShakeRotation(Ref<Transform> transform, float duration, Shake shake) {
    return SwingRotation(transform, duration, SwingsOf(shake, duration));
}

Tween Tweens::ShakeScale(Ref<Transform> transform, float duration, Shake shake) {
    return SwingScale(transform, duration, SwingsOf(shake, duration));
}
