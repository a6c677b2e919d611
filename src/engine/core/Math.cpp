/*
 * Scalar, vector and rotation helpers that give defined results for degenerate input. Directions
 * pass through Normalized, which turns a very short vector into exactly zero, and the rotation
 * builders test for that zero. Angles come in and go out as degrees and are radians only inside.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kTiny = 1e-5f;

template <class Whole>
Whole Saturate(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits, so equality
    // must saturate too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Whole>(value);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the vertical, a cross product with kUp would shrink towards zero, so kForward takes its
    // place.
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero avoids dividing by it when maxStep is negative.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

float Repeat(float value, float length) {
    // Repeat(-90, 360) has floor -1 and gives 270. Rounding can land just outside the range, hence
    // the clamp, and length itself can come out.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}
int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}
int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}
std::int64_t TruncateToLong(double value) {
    return Saturate<std::int64_t>(value);
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, only the combined turn is defined; yaw takes all of it and roll
    // is 0.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};  // Yaw and roll share one axis.

    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, but a rounding error just below 0 becomes 0 rather than nearly 360.
        if (degrees[axis] < 0) degrees[axis] = degrees[axis] < -1e-3f ? degrees[axis] + 360 : 0;
    }
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Up is zero or parallel to forward, so it can't settle the roll.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) > kTiny) return AngleAxis(Angle(from, to), axis);
    // Parallel vectors have no cross product to turn about. Opposite ones need a half turn, for
    // which any perpendicular axis serves.
    return glm::dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : kNoRotation;
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}
