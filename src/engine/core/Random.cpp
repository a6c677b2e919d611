/*
 * Derives ranges, points and rotations from the raw bits of one seeded engine. Each draw advances
 * it, so the number and order of draws are part of what a seed reproduces.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Slot.h"

// The standard distributions differ between libraries, so the ranges are reduced here.

int RandomStream::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Widened first, as the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<std::int64_t>(Bits() % span));
}

float RandomStream::Range(float bottom, float top) {
    return LerpUnclamped(bottom, top, Value());
}

float RandomStream::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even
    // directions.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
    const Quat heading = LookRotation(OnUnitSphere());
    return heading * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomStream& Random::Stream() {
    return Slot<RandomStream>();
}
