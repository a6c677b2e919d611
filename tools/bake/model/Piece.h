#pragma once

#include <optional>

#include "bake/model/Figure.h"
#include "bake/model/Surface.h"

/// How finely a model is meshed.
struct Fineness {
    float error;       ///< Units by which a triangle may stray from the true surface.
    float worstShare;  ///< The same as a share of a piece's size, so that small pieces keep their form.
    int borderPasses;  ///< How often the edges of paint borders are halved to round them.
};

/// One entry of a recipe's "parts": a solid with its colours. It is meshed once, in its own space, however many
/// copies of it the model holds.
class Piece {
public:
    /// No mesh is made finer than this error.
    static constexpr float kFinestError = 0.0007f;

    /// `outerScale` is that of the groups around it.
    Piece(const RecipeNode& node, float outerScale);

    const Figure& Form() const { return _shape; }
    const Extent& Box() const { return _box; }
    float Glow() const { return _glow; }
    Vec3 ColorAt(const SkinPoint& point) const;

    Surface Mesh(const Fineness& detail) const;

private:
    struct Paint {
        Figure region;
        Vec3 color;
    };

    struct Fade {
        Vec3 color;
        Vec3 from;
        Vec3 to;

        float ShareAt(Vec3 point) const { return glm::dot(point - from, to - from) / glm::dot(to - from, to - from); }
    };

    Surface Simplified(const Surface& skin, float error, float worstShare) const;
    void RoundBorder(Surface& skin, const Figure& region) const;
    void CutAtFade(Surface& skin, float end) const;
    void FlattenLargeFaces(Surface& skin) const;
    Vec3 NormalAt(Vec3 point, float cells) const;

    Figure _shape;
    Vec3 _color;
    float _gloss;
    float _glow;
    float _scale;
    std::optional<Fade> _fade;
    std::vector<Paint> _paints;
    Extent _box;
    float _cell = 0.0f;
    Surface _finest;
};
