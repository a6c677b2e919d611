#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

/// A stream of random numbers that is the same for a seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _engine(seed) {}

    std::uint64_t Bits() { return _engine(); }
    /// The top is excluded; an empty range gives its bottom.
    int Range(int bottom, int top);
    /// The top is included.
    float Range(float bottom, float top);
    /// 0..1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::mt19937_64 _engine;
};

/// The run's random source; see RandomStream.
class Random {
public:
    static RandomStream& Stream();

    static int Range(int bottom, int top) { return Stream().Range(bottom, top); }
    static float Range(float bottom, float top) { return Stream().Range(bottom, top); }
    static float Value() { return Stream().Value(); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }
    static Quat Rotation() { return Stream().Rotation(); }
};
