#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

class Texture;

/// Collects one frame's flat, unlit things in the world, as triangles in the order in which they are blended.
class WorldPainter {
public:
    static constexpr float kPicture = -1;

    struct Corner {
        Vec3 position{0};
        Vec2 uv{0};
        Vec4 color{1};          ///< sRGB, multiplied by its alpha.
        float edge = kPicture;  ///< Otherwise the texture's alpha is a distance field, filled from this level up.
    };

    /// Consecutive indices that show one texture.
    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    struct Quad {
        Vec3 center{0};
        Vec3 right{0};  ///< From the centre to the edge, as is `up`.
        Vec3 up{0};
        Rect uv{{0, 1}, {1, 0}};  ///< `min` belongs to the bottom left corner.
        Color color;
        float glow = 0;  ///< At 1 it adds its light rather than covering what is behind.
        float edge = kPicture;
    };

    struct RibbonPoint {
        Vec3 position{0};
        float width = 0;
        Color color;
    };

    /// The world's measure of a flat thing's own coordinates.
    struct Plane {
        Vec3 origin;
        Vec3 right;
        Vec3 up;

        Vec3 At(Vec2 point) const { return origin + right * point.x + up * point.y; }
    };

    /// Forgets the last frame.
    void Begin(const Mat4& cameraToWorld);

    Vec3 CameraRight() const { return _cameraToWorld[0]; }
    Vec3 CameraUp() const { return _cameraToWorld[1]; }
    Vec3 CameraPosition() const { return _cameraToWorld[3]; }
    /// An object's xy plane, or one of the same place and size that is turned to the camera.
    Plane PlaneOf(const Mat4& localToWorld, bool facingCamera) const;

    void DrawQuad(const std::shared_ptr<const Texture>& texture, const Quad& quad);
    /// A band through the points that faces the camera and has soft sides.
    void DrawRibbon(std::span<const RibbonPoint> points, float glow = 0);

    const std::vector<Corner>& Corners() const { return _corners; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    /// Makes a quad of the last two pairs of corners.
    void JoinLastCorners(const std::shared_ptr<const Texture>& texture);

    Mat4 _cameraToWorld{1};
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};
