#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

class Camera;
class Transform;

/// Sets the gizmo colour until the end of the scope. `kClear` keeps the one in force.
class ColorScope {
public:
    explicit ColorScope(Color color);
    ColorScope(const ColorScope&) = delete;
    ~ColorScope();

    static Color Current();

private:
    Color _saved;
};

/// Wire shapes for developers' eyes, shown for one frame. Without a colour they take that of the ColorScope.
struct GizmosExtensions {
    /// A box at any angle.
    struct Box {
        enum Corner {
            kFrontTopLeft,
            kFrontTopRight,
            kFrontBottomRight,
            kFrontBottomLeft,
            kBackTopLeft,
            kBackTopRight,
            kBackBottomRight,
            kBackBottomLeft,
        };
        using Corners = std::array<Vec3, 8>;

        Box(Vec3 origin, Vec3 halfExtents, Quat orientation = kNoRotation);

        void Rotate(Quat orientation);
        Corners WorldCorners() const;

        Vec3 origin;
        Corners localCorners;
    };

    static void DrawLine(Vec3 from, Vec3 to, Color color = kClear);
    static void DrawRay(Vec3 position, Vec3 direction, Color color = kClear);
    static void DrawPoint(Vec3 position, Color color = kClear, float scale = 1);
    static void DrawDirection(Vec3 position, Vec3 direction, float distance = 1, Color color = kClear);
    static void DrawDirection(const Transform& transform, Color color = kClear);
    static void DrawArrow(Vec3 position, Vec3 direction, Color color = kClear, float angle = 15,
                          float headLength = 0.3f);

    static void DrawCircle(Vec3 position, Vec3 up = kUp, Color color = kClear, float radius = 1);
    static void DrawSphere(Vec3 position, float radius, Color color = kClear);
    static void DrawSphere(const Transform& transform, Color color = kClear);
    static void DrawCylinder(Vec3 start, Vec3 end, Color color = kClear, float radius = 1);
    static void DrawCapsule(Vec3 point1, Vec3 point2, float radius = 1, Color color = kClear);
    /// The tip is at the position.
    static void DrawCone(Vec3 position, Vec3 direction, Color color = kClear, float angle = 45);

    static void DrawPlane(Vec3 start, Vec3 end, Vec3 upward, float height = 1, Color color = kClear);
    static void DrawPlane(const Transform& transform, float width, float height = 1, Color color = kClear);
    static void DrawBounds(const Bounds& bounds, Color color = kClear);
    static void DrawBox(const Box& box, Color color = kClear);
    static void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color = kClear);
    static void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance,
                               Color color = kClear);
    static void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                                 Color color = kClear);
    static void DrawLocalCube(const Box::Corners& corners, Color color = kClear);
    /// A size of zero means one unit.
    static void DrawLocalCube(const Mat4& space, Vec3 size = Vec3(0), Color color = kClear, Vec3 center = Vec3(0));
    static void DrawLocalCube(const Transform& transform, Vec3 size, Color color = kClear, Vec3 center = Vec3(0));
    static void DrawLocalCube(Vec3 position, Quat rotation, Vec3 size, Color color = kClear);
    static void DrawFrustum(const Camera& camera, Color color = kClear);

    static Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance);
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);

    // Handles belong to a scene editor; in the game they draw nothing.
    static void DrawLabel(Vec3 /*position*/, std::string_view /*text*/) {}
    static void DrawArc(Vec3 /*center*/, Vec3 /*normal*/, Vec3 /*from*/, float /*angle*/, float /*radius*/) {}
    static void DrawAngleBetween(Vec3 /*center*/, Vec3 /*from*/, Vec3 /*to*/, float /*radius*/) {}
    static float GetHandleSize(Vec3 /*position*/) { return 1; }
};

struct HandleColorScope {
    explicit HandleColorScope(Color) {}
};
