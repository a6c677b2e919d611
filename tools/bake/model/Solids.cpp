/*
 * Builds signed distance functions, negative inside, for the basic solids. Each reader takes its
 * sizes from the recipe once and stores them by value in a closure, which then no longer depends
 * on the recipe node. Slab and Star differ just in their outline and share Extrude. Some
 * distances, such as that of a ball with unequal radii, are estimates that are right at the
 * surface but not true lengths far from it.
 */
#include "bake/model/Solids.h"

#include "bake/model/Outline.h"
#include "bake/recipe/RecipeNode.h"

namespace {

constexpr float kWorldRadius = 64.0f;

/// One straight piece of a tube, whose radius changes along it.
struct TubePiece {
    Vec3 start;
    Vec3 direction;
    float length;
    float radius;
    float slope;  ///< Radius gained for each unit of length.
    float lean;   ///< How far the slope moves the nearest point along the axis, for each unit away from it.

    float Distance(Vec3 point) const {
        const Vec3 offset = point - start;
        const float along = glm::dot(offset, direction);
        const float acrossSquared = std::max(glm::dot(offset, offset) - along * along, 0.0f);
        // The nearest point of a cone lies towards its wider end. With slope 0.6 the lean is 0.6 /
        // 0.8 = 0.75, so a point 4 away from the axis is measured from 3 further along.
        const float nearest = glm::clamp(along + lean * std::sqrt(acrossSquared), 0.0f, length);
        return std::sqrt(acrossSquared + (along - nearest) * (along - nearest)) - radius - slope * nearest;
    }
};

/// No rounding can be wider than the solid it rounds.
float ReadRound(const RecipeNode& shape, float widest) {
    return std::min(shape.NumberOr("round", 0.05f, kLengthRange), widest);
}

Extent Centred(Vec3 halfSize) {
    return {-halfSize, halfSize};
}

float AwayFromAxis(Vec3 point) {
    return glm::length(Vec2(point));
}

BasicSolid Extrude(const RecipeNode& shape, const Outline& outline) {
    const float depth = shape.NumberOr("depth", 0.15f, kPositiveRange);
    const float round = ReadRound(shape, depth);
    const float dish = shape.NumberOr("dish", 0.0f, kLengthRange);
    const float rim = shape.NumberOr("rim", 0.1f, kLengthRange);
    const auto distance = [=](Vec3 point) {
        const float flat = outline.Distance(point);
        const float slab = RoundedEdge(flat, std::abs(point.z) - depth, round);
        if (dish == 0.0f) return slab;
        // The hollow lies more than a rim inside the outline and in front of depth - dish;
        // negating its distance cuts it out of the slab. Depth 0.15 and dish 0.07 leave a floor at
        // z = 0.08, and the back stays flat.
        return SmoothIntersection(slab, -RoundedEdge(flat + rim, depth - dish - point.z, 0.03f), 0.07f);
    };
    const Vec3 halfDepth{0, 0, depth};
    return {distance, {outline.Box().low - halfDepth, outline.Box().high + halfDepth}};
}

}  // namespace

BasicSolid Solids::Ball(const RecipeNode& shape) {
    const Vec3 radii = shape["ball"].Size();
    const auto distance = [inverse = 1.0f / radii, deepest = -std::min({radii.x, radii.y, radii.z})](Vec3 point) {
        const float level = glm::length(point * inverse);
        const float steepness = glm::length(point * inverse * inverse);
        // Divides the level's excess by its slope. For a ball of radius 2 and a point 3 from its
        // centre this is 1.5 * 0.5 / 0.75 = 1. At the centre it would be 0 / 0, so the depth below
        // the nearest side is given instead.
        return steepness < 1e-9f ? deepest : level * (level - 1.0f) / steepness;
    };
    return {distance, Centred(radii)};
}

BasicSolid Solids::Box(const RecipeNode& shape) {
    const Vec3 half = shape["box"].Size();
    const float round = ReadRound(shape, std::min({half.x, half.y, half.z}));
    const auto distance = [=](Vec3 point) {
        // Shrinking the box by the rounding here and growing it again at the end keeps the outer
        // size at half.
        const Vec3 beyond = glm::abs(point) - half + round;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(LargestOf(beyond), 0.0f) - round;
    };
    return {distance, Centred(half)};
}

BasicSolid Solids::Disc(const RecipeNode& shape) {
    const std::vector<RecipeNode> size = shape["disc"].Items(2, 3);
    const float radius = size[0].Number(kPositiveRange);
    const float depth = size[1].Number(kPositiveRange);
    const float taper = size.size() > 2 ? size[2].Number() : 0.0f;
    const float round = ReadRound(shape, std::min(radius, depth));
    const auto distance = [=](Vec3 point) {
        // With radius 1, depth 0.5 and taper 0.2 the radius is 0.9 at the front and 1.1 at the
        // back, hence the absolute taper in the box below.
        return RoundedEdge(AwayFromAxis(point) - radius + taper * point.z, std::abs(point.z) - depth, round);
    };
    return {distance, Centred({Vec2(radius + std::abs(taper) * depth), depth})};
}

BasicSolid Solids::Ring(const RecipeNode& shape) {
    const std::vector<RecipeNode> size = shape["ring"].Items(2, 2);
    const float radius = size[0].Number(kPositiveRange);
    const float thickness = size[1].Number(kPositiveRange);
    const float arc = shape.NumberOr("arc", 360.0f, {1, 360});
    const float halfArc = glm::radians(arc) / 2.0f;
    const Vec2 end = Vec2(std::sin(halfArc), std::cos(halfArc)) * radius;
    const auto distance = [=](Vec3 point) {
        point.x = std::abs(point.x);
        // The arc is centred on +y, and folding x makes one end serve for both. For an arc of 180
        // that end is at (radius, 0), and points with y < 0 are measured to the ball that closes
        // it.
        const bool isPastEnd = arc < 360.0f && end.y * point.x > end.x * point.y;
        if (isPastEnd) return glm::distance(point, Vec3(end, 0.0f)) - thickness;
        return glm::length(Vec2(AwayFromAxis(point) - radius, point.z)) - thickness;
    };
    return {distance, Centred({Vec2(radius + thickness), thickness})};
}

BasicSolid Solids::Tube(const RecipeNode& shape) {
    std::vector<Vec4> knots;
    Extent box;
    for (const RecipeNode& knot : shape["tube"].Items(2)) {
        const std::vector<RecipeNode> numbers = knot.Items(4, 4);
        knots.emplace_back(numbers[0].Number(), numbers[1].Number(), numbers[2].Number(),
                           numbers[3].Number(kLengthRange));
        box.Include(knots.back(), Vec3(knots.back().w));
    }
    // The box is already taken from the knots as given, so it relies on the cut curve staying
    // between them.
    knots = CutCorners(knots, shape.IntegerOr("smooth", 3, {0, 5}), false);

    std::vector<TubePiece> pieces;
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const Vec4 step = knots[i] - knots[i - 1];
        const float length = std::max(glm::length(Vec3(step)), 1e-6f);
        const float slope = step.w / length;
        // A slope of 1 or more means that one end ball swallows the other; the floor of 0.05 keeps
        // the root real there.
        pieces.push_back({knots[i - 1], DirectionOf(step), length, knots[i - 1].w, slope,
                          slope / std::sqrt(std::max(1.0f - slope * slope, 0.05f))});
    }
    const auto distance = [pieces](Vec3 point) {
        float nearest = kFarAway;
        for (const TubePiece& piece : pieces) nearest = std::min(nearest, piece.Distance(point));
        return nearest;
    };
    return {distance, box};
}

BasicSolid Solids::Slab(const RecipeNode& shape) {
    return Extrude(shape, Outline::Read(shape, "outline"));
}

BasicSolid Solids::Star(const RecipeNode& shape) {
    return Extrude(shape, Outline::ReadStar(shape));
}

BasicSolid Solids::Lathe(const RecipeNode& shape) {
    const Outline profile = Outline::Read(shape, "lathe", true);
    const auto distance = [profile](Vec3 point) {
        // Points equally far from the y axis share one profile point, so the profile's x is a
        // radius.
        return profile.Distance({glm::length(Vec2(point.x, point.z)), point.y});
    };
    const auto& [low, high] = profile.Box();
    return {distance, {{-high.x, low.y, -high.x}, {high.x, high.y, high.x}}};
}

BasicSolid Solids::Below(const RecipeNode& shape) {
    const float height = shape["below"].Number();
    return {[height](Vec3 point) { return point.y - height; }, Centred(Vec3(kWorldRadius))};
}
