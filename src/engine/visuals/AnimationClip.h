#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

class Transform;

/// One value of a curve. Before its first key and after its last, a curve stands still.
template <class T>
struct Keyframe {
    float time = 0;  ///< Seconds.
    T value{};
    Ease ease = Ease::InOutSine;  ///< Of the way from the key before.
};

/// What a clip does to one transform, relative to the local pose that it had when the animator woke.
struct TransformCurves {
    Ref<Transform> target;
    std::vector<Keyframe<Vec3>> move;   ///< Added to its position.
    std::vector<Keyframe<Vec3>> turn;   ///< Degrees, about its own axes.
    std::vector<Keyframe<Vec3>> scale;  ///< Factors.
};

/// A number that a clip drives, such as the weight of a blend shape.
struct ValueCurve {
    std::function<void(float)> set;
    std::vector<Keyframe<float>> keys;
};

struct AnimationEvent {
    float time = 0;  ///< Seconds.
    Action call;
};

/// A motion written as keys. It lasts until its last key or event, and its callbacks lapse with its animator.
///
///     {.loop = true, .curves = {{.target = head, .turn = {{0, {}}, {1, {0, 0, 8}}, {2, {}}}}}}
struct AnimationClip {
    bool loop = false;
    std::vector<TransformCurves> curves;
    std::vector<ValueCurve> values;
    std::vector<AnimationEvent> events;

    /// Seconds.
    float Length() const;
};

/// The value of a curve at `time`, or `fallback` for one without keys.
template <class T>
T SampleCurve(const std::vector<Keyframe<T>>& keys, float time, T fallback) {
    for (size_t next = 0; next < keys.size(); ++next) {
        if (time >= keys[next].time) continue;
        if (next == 0) return keys.front().value;
        const float fraction = InverseLerp(keys[next - 1].time, keys[next].time, time);
        return LerpUnclamped(keys[next - 1].value, keys[next].value, Eased(keys[next].ease, fraction));
    }
    return keys.empty() ? fallback : keys.back().value;
}
