/*
 * Offers vector helpers for approach points, distances, rotation about a pivot, random points and
 * comparison with a tolerance. AgentPointTo builds on PointTo and asks the agent for a path twice,
 * first to the target and then to the point it has chosen. The horizontal distances go through
 * ToXZPlane, and SignedDiference adds a sign to one of them.
 */
#include "game/foundation/VectorExtensions.h"

#include "engine/core/Random.h"
#include "engine/visuals/DebugLines.h"

namespace {

// Each axis must pass on its own, so this tests a box and not a distance.
bool DifferByAtMost(Vec3 a, Vec3 b, Vec3 allowance) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), allowance));
}

}  // namespace

Vec3 VectorExtensions::PointTo(Vec3 target, Vec3 position, float distance) {
    // Steps back from the target towards the position: on one axis, target 10, position 0 and
    // distance 3 give 7.
    return target - Normalized(target - position) * distance;
}

std::optional<Vec3> VectorExtensions::AgentPointTo(Vec3 target, const INavigationAgent& agent, float distance) {
    if (!agent.IsActiveAndEnabled()) return std::nullopt;
    const std::vector<Vec3> corners = agent.CalculatePath(target);
    if (corners.empty()) return std::nullopt;
    // The corner before the last is where the final leg starts, so the distance is measured back
    // along that leg. A path of one corner uses that corner.
    const Vec3 lastTurn = corners[corners.size() > 1 ? corners.size() - 2 : 0];
    const Vec3 point = PointTo(target, lastTurn, distance);
    // When there is no path to the chosen point, the last turn serves instead, as it lies on the
    // path already found.
    return agent.CalculatePath(point).empty() ? lastTurn : point;
}

float VectorExtensions::HorizontalDistance(Vec3 first, Vec3 second) {
    return glm::length(ToXZPlane(first - second));
}

// Positive only if the second point is farther from the origin: with the origin at 0, points 2 and
// 5 give 3, and 5 and 2 give -3.
float VectorExtensions::SignedDiference(Vec3 origin, Vec3 first, Vec3 second) {
    const float distance = HorizontalDistance(first, second);
    return HorizontalDistance(origin, second) > HorizontalDistance(origin, first) ? distance : -distance;
}

float VectorExtensions::Distance(std::span<const Vec3> points) {
    float length = 0;
    // Starting at 1 pairs each point with the one before it, so an empty or single-point path has
    // length 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

void VectorExtensions::DrawPath(std::span<const Vec3> points, Color color, float duration) {
    for (std::size_t i = 1; i < points.size(); ++i) DebugLines::Draw(points[i - 1], points[i], color, duration);
}

Vec3 VectorExtensions::RotateAround(Vec3 vector, Quat rotation, Vec3 pivot) {
    // Rotation works about zero, so the pivot is subtracted first and added back afterwards.
    return pivot + rotation * (vector - pivot);
}

Vec3 VectorExtensions::RotateAround(Vec3 vector, Vec3 degrees, Vec3 pivot) {
    return RotateAround(vector, Euler(degrees), pivot);
}

// A cross product shrinks to nothing as the vector nears the axis used. Taking the longer of two
// gives a perpendicular for any vector but zero; its length is not normalised.
Vec3 VectorExtensions::Tangent(Vec3 vector) {
    const Vec3 acrossForward = glm::cross(vector, kForward);
    const Vec3 acrossUp = glm::cross(vector, kUp);
    return glm::length(acrossForward) > glm::length(acrossUp) ? acrossForward : acrossUp;
}

// Braces, so that the axes are drawn in order.

Vec3 VectorExtensions::GetRandomPoint(const Bounds& bounds) {
    return {::Random::Range(bounds.min.x, bounds.max.x), ::Random::Range(bounds.min.y, bounds.max.y),
            ::Random::Range(bounds.min.z, bounds.max.z)};
}

Vec3 VectorExtensions::GetRandomPoint(const Bounds& bounds, float y) {
    return ToXZPlane(GetRandomPoint(bounds), y);
}

Vec3 VectorExtensions::RandomAroundPoint(Vec3 point, float range, Vec3 offset) {
    return offset + GetRandomPoint({point - range, point + range});
}

Vec3 VectorExtensions::RandomOffset(Vec2 range) {
    return {::Random::Range(-range.x, range.x), ::Random::Range(-range.y, range.y), 0};
}

int VectorExtensions::Random(glm::ivec2 range) {
    return ::Random::Range(range.x, range.y + 1);
}

float VectorExtensions::Random(Vec2 range) {
    return ::Random::Range(range.x, range.y);
}

bool Vector3Extensions::ApproximatelyWithDifference(Vec3 me, Vec3 other, float allowedDifference) {
    return DifferByAtMost(me, other, Vec3(allowedDifference));
}

bool Vector3Extensions::ApproximatelyWithPercentage(Vec3 me, Vec3 other, float percentage) {
    // The allowance is a share of the first vector, so the order of arguments matters: 0.1 lets
    // 100 match 105 but not 115. An axis where it is 0 needs an exact match.
    return DifferByAtMost(me, other, glm::abs(me) * percentage);
}
