#pragma once

#include <span>

#include "bake/model/Outline.h"
#include "bake/model/Sculpture.h"
#include "bake/recipe/RecipeNode.h"

/// A "popit" part: an outline made into a dished board, with one band of colour and one row of bubbles for each colour
/// that it lists.
class PopIt {
public:
    /// The height of the dish's floor, on which the bubbles stand.
    static constexpr float kFloor = 0.08f;

    explicit PopIt(const RecipeNode& part);

    /// The ordinary part that makes the board.
    nlohmann::json Board() const;
    /// Row by row from the top, and from left to right.
    std::vector<PlacedBubble> Bubbles() const;

private:
    /// A stretch of a row along which the centre of a bubble may lie.
    struct Stretch {
        int band;
        float left;
        float width;
        int bubbles;

        float SpacingFor(int count) const { return count > 1 ? width / (count - 1) : kFarAway; }
    };

    float HeightOf(float band) const { return _top - band * _pitch; }
    bool Fits(Vec2 centre) const;
    void FindStretches(int band);
    void ShareOut(std::span<Stretch> stretches, const RecipeNode& count);

    RecipeNode _part;
    Outline _outline;
    std::vector<RecipeNode> _bands;
    std::vector<Vec3> _avoided;  ///< Circles: x, y and radius.
    float _pitch;
    float _top;
    float _radius;
    std::vector<Stretch> _stretches;
};
