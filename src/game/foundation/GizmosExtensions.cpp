/*
 * Breaks wire shapes down into single segments, which all end in DrawLine. The colour in force
 * sits in one slot shared by every ColorScope, so nested scopes must end in the reverse of the
 * order in which they began. Boxes, cubes and frustums first become eight corners in the order of
 * Box::Corner, and the DrawLocalCube that takes corners joins them by index. Round shapes are
 * built from Spoke, which gives points on a rim.
 */
#include "game/foundation/GizmosExtensions.h"

#include "engine/core/Slot.h"
#include "engine/scene/Transform.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/DebugLines.h"
#include "game/foundation/VectorExtensions.h"

namespace {

// Must divide 360, or the last segment of a circle runs past its start. At 4 a circle takes 90
// segments.
constexpr int kCircleStep = 4;  ///< Degrees.
// Follows the order of Box::Corner: round the front face, then round the back one, each back
// corner four places after its front one. DrawLocalCube relies on this to find the edges.
constexpr Vec3 kCornerSigns[] = {{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1},
                                 {-1, 1, 1},  {1, 1, 1},  {1, -1, 1},  {-1, -1, 1}};

struct GizmoState {
    Color color = kWhite;
};

/// From an axis to the rim of a circle around it.
Vec3 Spoke(Vec3 axis, int degrees, float radius) {
    // A zero axis has no direction to turn about, so up stands in for it.
    const Vec3 unit = axis == Vec3(0) ? kUp : Normalized(axis);
    return AngleAxis(static_cast<float>(degrees), unit) * Normalized(VectorExtensions::Tangent(unit)) * radius;
}

// Builds an unturned box and takes its corners through the matrix, which may hold a projection.
GizmosExtensions::Box::Corners CornersIn(const Mat4& space, Vec3 center, Vec3 halfExtents) {
    GizmosExtensions::Box::Corners corners = GizmosExtensions::Box(center, halfExtents).WorldCorners();
    for (Vec3& corner : corners) {
        const Vec4 placed = space * Vec4(corner, 1);
        // A projection leaves w other than 1, and the point is right only after this division. For
        // a plain move, turn or scale w is 1 and nothing changes.
        corner = Vec3(placed) / placed.w;
    }
    return corners;
}

}  // namespace

// The old colour is saved before the body replaces it. For kClear both are the same, so the
// destructor changes nothing.
ColorScope::ColorScope(Color color) : _saved(Current()) {
    if (color != kClear) Slot<GizmoState>().color = color;
}

ColorScope::~ColorScope() {
    Slot<GizmoState>().color = _saved;
}

Color ColorScope::Current() {
    return Slot<GizmoState>().color;
}

// Corners are kept relative to the origin, so that Rotate turns the box about its own centre.
GizmosExtensions::Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation) : origin(origin) {
    for (std::size_t i = 0; i < localCorners.size(); ++i) localCorners[i] = kCornerSigns[i] * halfExtents;
    Rotate(orientation);
}

// Works on corners that are already turned, so calls add up: two turns of 45 degrees about one
// axis make 90.
void GizmosExtensions::Box::Rotate(Quat orientation) {
    for (Vec3& corner : localCorners) corner = orientation * corner;
}

GizmosExtensions::Box::Corners GizmosExtensions::Box::WorldCorners() const {
    Corners corners = localCorners;
    for (Vec3& corner : corners) corner += origin;
    return corners;
}

// The scope lasts for this one line, so a colour given here does not leak into later calls.
void GizmosExtensions::DrawLine(Vec3 from, Vec3 to, Color color) {
    const ColorScope scope(color);
    DebugLines::Draw(from, to, ColorScope::Current());
}

void GizmosExtensions::DrawRay(Vec3 position, Vec3 direction, Color color) {
    DrawLine(position, position + direction, color);
}

// Each line is centred on the position: a scale of 1 reaches half a unit either way.
void GizmosExtensions::DrawPoint(Vec3 position, Color color, float scale) {
    for (const Vec3& axis : {kRight, kUp, kForward}) DrawRay(position - axis * scale / 2.0f, axis * scale, color);
}

// The direction is not normalized, so its length counts too: length 2 with distance 3 draws 6
// units.
void GizmosExtensions::DrawDirection(Vec3 position, Vec3 direction, float distance, Color color) {
    DrawRay(position, direction * distance, color);
}

void GizmosExtensions::DrawDirection(const Transform& transform, Color color) {
    DrawDirection(transform.Position(), kForward, transform.LocalScale().x, color);
}

// The head is a cone with its tip at the arrow's end, opening backwards. Its length is a share of
// the arrow, held to 0 to 1: 0.3 of a 10-unit arrow is 3 units. An angle of zero leaves the head
// off.
void GizmosExtensions::DrawArrow(Vec3 position, Vec3 direction, Color color, float angle, float headLength) {
    if (direction == Vec3(0)) return;
    DrawRay(position, direction, color);
    if (angle != 0) DrawCone(position + direction, -direction * Clamp01(headLength), color, angle);
}

void GizmosExtensions::DrawCircle(Vec3 position, Vec3 up, Color color, float radius) {
    for (int degrees = 0; degrees < 360; degrees += kCircleStep) {
        // Neighbouring segments work out their shared point from the same degrees, so they meet
        // exactly.
        DrawLine(position + Spoke(up, degrees, radius), position + Spoke(up, degrees + kCircleStep, radius), color);
    }
}

void GizmosExtensions::DrawSphere(Vec3 position, float radius, Color color) {
    for (const Vec3& axis : {kRight, kUp, kForward}) DrawCircle(position, axis, color, radius);
}

void GizmosExtensions::DrawSphere(const Transform& transform, Color color) {
    DrawSphere(transform.Position(), transform.LocalScale().x, color);
}

// Rings at the start, middle and end, joined by four side lines. If both ends coincide, the rings
// lie flat on one another and the side lines have no length.
void GizmosExtensions::DrawCylinder(Vec3 start, Vec3 end, Color color, float radius) {
    const Vec3 axis = end - start;
    for (const float share : {0.0f, 0.5f, 1.0f}) DrawCircle(start + axis * share, axis, color, radius);
    for (int degrees = 0; degrees < 360; degrees += 90) DrawRay(start + Spoke(axis, degrees, radius), axis, color);
}

// The spheres are centred on the two points, so the shape reaches one radius beyond each of them.
void GizmosExtensions::DrawCapsule(Vec3 point1, Vec3 point2, float radius, Color color) {
    DrawCylinder(point1, point2, color, radius);
    DrawSphere(point1, radius, color);
    DrawSphere(point2, radius, color);
}

// The angle lies between the axis and the side, half of the full opening. At 45 degrees a cone 2
// units long has a radius of 2.
void GizmosExtensions::DrawCone(Vec3 position, Vec3 direction, Color color, float angle) {
    const float radius = glm::length(direction) * std::tan(glm::radians(angle));
    for (int degrees = 0; degrees < 360; degrees += 90) {
        DrawRay(position, direction + Spoke(direction, degrees, radius), color);
    }
    // The radius grows evenly from the tip, so the ring halfway along has half of it.
    for (const float share : {0.5f, 1.0f}) DrawCircle(position + direction * share, direction, color, radius * share);
}

void GizmosExtensions::DrawPlane(Vec3 start, Vec3 end, Vec3 upward, float height, Color color) {
    // Only the direction of `upward` counts; the height alone sets the length.
    const Vec3 rise = Normalized(upward) * height;
    for (const Vec3& lift : {Vec3(0), rise}) DrawLine(start + lift, end + lift, color);
    for (const Vec3& foot : {start, end}) DrawRay(foot, rise, color);
}

void GizmosExtensions::DrawPlane(const Transform& transform, float width, float height, Color color) {
    DrawPlane(transform.Position(), transform.Position() + transform.Forward() * width, transform.Up(), height, color);
}

void GizmosExtensions::DrawBounds(const Bounds& bounds, Color color) {
    DrawBox(Box(bounds.Center(), bounds.Extents()), color);
}

void GizmosExtensions::DrawBox(const Box& box, Color color) {
    DrawLocalCube(box.WorldCorners(), color);
}

void GizmosExtensions::DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color) {
    DrawBox(Box(origin, halfExtents, orientation), color);
}

// Draws the box where the cast starts and where it ends, and a line from each corner to its moved
// copy.
void GizmosExtensions::DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance,
                                      Color color) {
    const Box box(origin, halfExtents, orientation);
    DrawBox(box, color);
    DrawBoxCastOnHit(origin, halfExtents, orientation, direction, distance, color);
    for (const Vec3& corner : box.WorldCorners()) DrawRay(corner, Normalized(direction) * distance, color);
}

void GizmosExtensions::DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                        float hitInfoDistance, Color color) {
    DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation, color);
}

// Each pass draws one front edge, one back edge and the edge between the faces: 4 times 3 makes
// all 12. The remainder takes corner 3 back to 0 and closes both faces.
void GizmosExtensions::DrawLocalCube(const Box::Corners& corners, Color color) {
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        DrawLine(corners[i], corners[next], color);
        DrawLine(corners[i + 4], corners[next + 4], color);
        DrawLine(corners[i], corners[i + 4], color);
    }
}

void GizmosExtensions::DrawLocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center) {
    // Only a size of zero on all axes becomes one unit. With a single zero the cube is flat.
    DrawLocalCube(CornersIn(space, center, size == Vec3(0) ? Vec3(0.5f) : size / 2.0f), color);
}

void GizmosExtensions::DrawLocalCube(const Transform& transform, Vec3 size, Color color, Vec3 center) {
    DrawLocalCube(transform.LocalToWorld(), size, color, center);
}

void GizmosExtensions::DrawLocalCube(Vec3 position, Quat rotation, Vec3 size, Color color) {
    DrawBox(position, size / 2.0f, rotation, color);
}

void GizmosExtensions::DrawFrustum(const Camera& camera, Color color) {
    // The view applies first and the projection second, so the inverse leads from clip space back
    // to the world. The cube from -1 to 1 on each axis, depth included, then becomes the visible
    // volume.
    const Mat4 clipToWorld = glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix());
    DrawLocalCube(CornersIn(clipToWorld, Vec3(0), Vec3(1)), color);
}

// The direction is normalized, so only the distance sets how far the centre moves: from zero along
// (0, 0, 5) by 2 gives (0, 0, 2).
Vec3 GizmosExtensions::CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance) {
    return origin + Normalized(direction) * hitInfoDistance;
}

Vec3 GizmosExtensions::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return VectorExtensions::RotateAround(point, rotation, pivot);
}
