/*
 * Finds a clip's length as the latest time among its transform keys, value keys and events, or 0
 * if it has none.
 */
#include "engine/visuals/AnimationClip.h"

#include <algorithm>

float AnimationClip::Length() const {
    float length = 0;
    const auto cover = [&](const auto& keys) {
        for (const auto& key : keys) length = std::max(length, key.time);
    };
    for (const TransformCurves& curve : curves) {
        cover(curve.move);
        cover(curve.turn);
        cover(curve.scale);
    }
    for (const ValueCurve& value : values) cover(value.keys);
    cover(events);
    return length;
}
