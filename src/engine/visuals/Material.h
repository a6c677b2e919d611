#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class Texture;

/// Cuts away what lies on the side to which `normal` points. The cut shows as a flat face. In the mesh's own space.
struct ClipPlane {
    Vec3 point{0};
    Vec3 normal = kUp;

    bool operator==(const ClipPlane&) const = default;
};

/// A picture laid over the finished surface by its alpha, such as a sweep of shine. It does not repeat.
struct MaterialOverlay {
    std::shared_ptr<const Texture> texture;
    Vec2 offset{0};

    bool operator==(const MaterialOverlay&) const = default;
};

/// Where texture coordinates come from.
enum class TextureMapping {
    Mesh,
    FromAbove,  ///< The mesh's own x and -z: at a scale of 1 the texture repeats with every unit.
};

/// How a mesh looks. Meshes carry their own colours and gloss, so the default material shows a model as authored.
struct Material {
    // These may differ among the copies of a mesh that one draw call shows.
    Color color = kWhite;  ///< Multiplies the mesh's colours. An alpha below 1 makes it see-through.
    float recolor = 0;     ///< At 1, `color` stands in for the mesh's colours rather than multiplying them.
    float saturation = 1;  ///< 0 is the grey of things that are switched off.
    float gloss = 1;       ///< Multiplies the mesh's.
    bool gold = false;
    bool unlit = false;

    // These take a draw call for each combination.
    std::shared_ptr<const Texture> texture;  ///< Multiplies the colour, and repeats.
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    TextureMapping mapping = TextureMapping::Mesh;
    bool transparent = false;  ///< Honours the alpha of the texture and of the vertices.
    bool doubleSided = false;
    std::optional<ClipPlane> clipPlane;
    MaterialOverlay overlay;

    bool IsSeeThrough() const { return transparent || color.a < 1; }
    bool operator==(const Material&) const = default;
};
