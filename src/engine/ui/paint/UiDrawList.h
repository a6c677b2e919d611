#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

class Texture;

/// Pictures, glyphs and rounded boxes share one vertex format and one shader, so a whole screen is one batch.
/// A glyph or box is the part of a distance field that lies deeper than `edge`.
struct UiVertex {
    static constexpr float kPicture = 0;
    static constexpr float kGlyph = 1;
    static constexpr float kBox = 2;
    static constexpr float kSolid = 1e6f;  ///< A band that leaves no hole.

    Vec2 position{0};  ///< Screen space.
    Vec2 uv{0};        ///< In the texture, v down; for a box, the offset from its centre.
    Vec4 color{1};     ///< sRGB, multiplied by its alpha.
    Vec2 core{0};      ///< Half the size of a box, less its corner radius.
    float kind = kBox;
    float edge = -1;
    float ramp = 1;       ///< Coverage gained per unit of depth: one pixel's worth for a crisp edge.
    float band = kSolid;  ///< The depth beyond the edge at which coverage ends again.
};

/// One frame of the interface as triangles, back to front.
struct UiDrawList {
    /// Consecutive vertices whose `uv` lie in one texture.
    struct TextureUse {
        std::shared_ptr<const Texture> texture;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        float pixelsPerTexel = 1;
        bool grey = false;
        bool distanceField = false;  ///< Must reach the shader as it is.
    };

    /// Consecutive indices under one clip rectangle.
    struct Batch {
        Rect clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<TextureUse> textures;
    std::vector<Batch> batches;
    bool hidesWorld = false;  ///< Something opaque covers the whole screen.

    void Clear() {
        vertices.clear();
        indices.clear();
        textures.clear();
        batches.clear();
        hidesWorld = false;
    }
};

/// The pale grey of things that are switched off.
inline Vec3 Greyed(Vec3 rgb) {
    return glm::mix(Vec3(0.25f, 0.22f, 0.36f), Vec3(0.98f, 0.97f, 1), glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f)));
}
