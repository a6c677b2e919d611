#pragma once

#include "bake/model/Piece.h"

/// A piece and every place where it stands in the model.
struct PlacedPiece {
    Piece piece;
    std::vector<Stance> copies;
    bool isDetail = false;  ///< Laid on the surface: it takes and casts no occlusion, and nothing lands on it.
    bool isPopItBoard = false;
};

struct PlacedBubble {
    Stance place;  ///< Its scale is the bubble's radius; the bubble swells along its z axis.
    Vec3 color;
    int row;
};

/// A model recipe, read: its pieces and bubbles in their places, and the one distance field that they make together.
/// All of it is in the recipe's right-handed space, with the front at +z.
class Sculpture {
public:
    explicit Sculpture(const RecipeNode& parts);

    const std::vector<PlacedPiece>& Pieces() const { return _pieces; }
    const std::vector<PlacedBubble>& Bubbles() const { return _bubbles; }

    /// The distance to the nearest piece other than `ignored`, or `reach` if that is less.
    float Distance(Vec3 point, float reach, const PlacedPiece* ignored = nullptr) const;

private:
    /// Where the copies of the enclosing group stand.
    using Frames = std::vector<Stance>;

    void Add(const RecipeNode& part, const Frames& frames);
    void AddGroup(const RecipeNode& group, const Frames& frames);
    void AddPiece(const RecipeNode& part, const Frames& frames);
    void AddPopIt(const RecipeNode& part, const Frames& frames);
    /// Where a ray from the front of `frame` lands, facing out of the surface, in that frame's space.
    std::optional<Stance> Land(Vec2 spot, const Stance& frame) const;

    std::vector<PlacedPiece> _pieces;
    std::vector<PlacedBubble> _bubbles;
};
