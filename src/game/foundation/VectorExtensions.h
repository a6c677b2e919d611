#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// Something that can find its way round obstacles.
class INavigationAgent {
public:
    virtual bool IsActiveAndEnabled() const = 0;
    /// The corners of the way from where it is; none when there is no way.
    virtual std::vector<Vec3> CalculatePath(Vec3 target) const = 0;

protected:
    ~INavigationAgent() = default;
};

/// Distances, averages, turns and random points.
struct VectorExtensions {
    static Vec3 Multiply(Vec3 a, Vec3 b) { return a * b; }
    static Vec3 ToXZPlane(Vec3 vector, float y = 0) { return {vector.x, y, vector.z}; }
    /// Halves go to the even neighbour.
    static glm::ivec3 ToInt(Vec3 vector) { return {RoundToInt(vector.x), RoundToInt(vector.y), RoundToInt(vector.z)}; }
    static glm::ivec2 ToInt(Vec2 vector) { return {RoundToInt(vector.x), RoundToInt(vector.y)}; }

    /// The index of the first nearest item, or -1 without any.
    template <class Items, class ToPosition = std::identity>
    static int Closest(Vec3 position, const Items& items, ToPosition toPosition = {}) {
        const auto distance = [&](const auto& item) { return glm::distance(position, std::invoke(toPosition, item)); };
        const auto nearest = std::ranges::min_element(items, {}, distance);
        return nearest == std::end(items) ? -1 : static_cast<int>(nearest - std::begin(items));
    }

    /// Throws without any items.
    template <class Items, class ToPosition = std::identity>
    static Vec3 MidPoint(const Items& items, ToPosition toPosition = {}) {
        if (std::empty(items)) throw std::invalid_argument("No points have a middle");
        Vec3 sum{0};
        for (const auto& item : items) sum += std::invoke(toPosition, item);
        return sum / static_cast<float>(std::size(items));
    }

    /// The point on the way to the target that stops `distance` short of it.
    static Vec3 PointTo(Vec3 target, Vec3 position, float distance);
    /// The same on the last leg of the agent's path; nothing when it cannot get there.
    static std::optional<Vec3> AgentPointTo(Vec3 target, const INavigationAgent& agent, float distance);

    static float HorizontalDistance(Vec3 first, Vec3 second);
    /// The horizontal distance between the two; negative unless the second is farther from the origin.
    static float SignedDiference(Vec3 origin, Vec3 first, Vec3 second);
    /// Along the line through the points.
    static float Distance(std::span<const Vec3> points);
    static void DrawPath(std::span<const Vec3> points, Color color, float duration);

    static Vec3 RotateAround(Vec3 vector, Quat rotation, Vec3 pivot = Vec3(0));
    static Vec3 RotateAround(Vec3 vector, Vec3 degrees, Vec3 pivot = Vec3(0));
    /// Some vector at a right angle to this one.
    static Vec3 Tangent(Vec3 vector);

    static Vec3 GetRandomPoint(const Bounds& bounds);
    static Vec3 GetRandomPoint(const Bounds& bounds, float y);
    static Vec3 RandomAroundPoint(Vec3 point, float range, Vec3 offset = Vec3(0));
    static Vec3 RandomOffset(Vec2 range);
    /// From x to y, both included.
    static int Random(glm::ivec2 range);
    static float Random(Vec2 range);
};

struct Vector3Extensions {
    static bool ApproximatelyWithDifference(Vec3 me, Vec3 other, float allowedDifference);
    /// The allowance on each axis is that share of the size of `me` there.
    static bool ApproximatelyWithPercentage(Vec3 me, Vec3 other, float percentage);
};
