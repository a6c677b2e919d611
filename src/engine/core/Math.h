#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x right, y up, z away from the player. Angles are degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The logical screen, origin bottom-left, whatever the size of the window.
inline constexpr Vec2 kScreenSize{1080, 1920};

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Holds t to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between the two, 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);

/// Conversions to int saturate and read NaN as 0. Rounding is half to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
std::int64_t TruncateToLong(double value);

/// The unit vector, or zero for one too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to forward; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Takes the shorter way and holds t to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Vec3 a, Vec3 b);
