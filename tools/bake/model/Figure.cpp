/*
 * Reads a shape from a recipe node and answers distance and bounds queries about it. ReadBody
 * finds the one kind that the node names, builds its solid and wraps it in the stretch and the
 * hollow; for "shapes", ReadGroup makes a Figure of each child, so figures nest. A solid is a
 * distance function, negative inside, and a box, both in the solid's own space. Distance carries a
 * point backwards through the copies and the placement into that space, while Box carries the
 * corners forwards out of it.
 */
#include "bake/model/Figure.h"

#include "bake/recipe/RecipeNode.h"

namespace {

constexpr float kDefaultCutBlend = 0.06f;

enum class Joint { Add, Cut, Keep };

struct Member {
    Figure shape;
    Joint joint;
    float blend;
};

// Folds the children together in the order listed, so a cut or keep acts only on the shapes before
// it, and a shape added later is left whole.
BasicSolid ReadGroup(const RecipeNode& group) {
    const float blend = group.NumberOr("blend", 0.0f, kLengthRange);
    std::vector<Member> members;
    Extent box;
    for (const RecipeNode& node : group["shapes"].Items()) {
        Figure shape(node, {"cut", "keep"});
        const Joint joint = node.BoolOr("cut", false)    ? Joint::Cut
                            : node.BoolOr("keep", false) ? Joint::Keep
                                                         : Joint::Add;
        if (joint == Joint::Add) {
            const Extent added = shape.Box();
            // Only added shapes widen the box, as cutting and keeping can but take away. The
            // margin leaves room for the bulge where a smooth union joins two shapes.
            for (const Vec3& corner : {added.low, added.high}) box.Include(corner, Vec3(blend / 2.0f));
        } else if (members.empty()) {
            node.Fail("the first shape has nothing to cut or keep");
        }
        // An added shape joins with the group's blend, whatever its own node says; a cut or keep
        // uses its own.
        const float ownBlend = node.NumberOr("blend", kDefaultCutBlend, kLengthRange);
        members.push_back({std::move(shape), joint, joint == Joint::Add ? blend : ownBlend});
    }
    // The closure outlives this call, so it holds its own copy of the members.
    const auto distance = [members](Vec3 point) {
        float whole = kFarAway;
        for (const Member& member : members) {
            const float own = member.shape.Distance(point);
            // Cutting is intersecting with the outside of the cutter: a point 0.2 deep inside it
            // has -0.2, which is turned into 0.2 and so counts as outside.
            whole = member.joint == Joint::Add
                        ? SmoothUnion(whole, own, member.blend)
                        : SmoothIntersection(whole, member.joint == Joint::Cut ? -own : own, member.blend);
        }
        return whole;
    };
    return {distance, box};
}

struct SolidKind {
    std::string_view key;
    BasicSolid (*read)(const RecipeNode&);
};

constexpr SolidKind kKinds[] = {{"ball", Solids::Ball}, {"box", Solids::Box},     {"disc", Solids::Disc},
                                {"ring", Solids::Ring}, {"tube", Solids::Tube},   {"outline", Solids::Slab},
                                {"star", Solids::Star}, {"lathe", Solids::Lathe}, {"below", Solids::Below},
                                {"shapes", ReadGroup}};

constexpr std::string_view kModifiers[] = {"at",     "rot",    "scale", "stretch", "hollow", "mirror",
                                           "repeat", "copies", "blend", "round",   "depth",  "dish",
                                           "rim",    "grow",   "sym",   "smooth",  "arc"};

// Scaling by the least factor keeps distances from coming out too long. With factors (2, 1, 1), a
// point 2 away along x is 1 away before stretching, and 1 is returned. No factor may be zero.
BasicSolid Stretched(const BasicSolid& solid, Vec3 factors) {
    const float least = std::min({factors.x, factors.y, factors.z});
    return {[=, inner = solid.distance](Vec3 point) { return inner(point / factors) * least; },
            {solid.box.low * factors, solid.box.high * factors}};
}

// The wall grows inwards, so the box stays as it was. With a wall of 0.2, depths 0 and 0.2 both
// give 0, depth 0.1 gives -0.1, and depth 0.3 gives 0.1, which is the hollow.
BasicSolid Hollowed(const BasicSolid& solid, float wall) {
    return {[half = wall / 2, inner = solid.distance](Vec3 point) { return std::abs(inner(point) + half) - half; },
            solid.box};
}

BasicSolid ReadBody(const RecipeNode& node, std::initializer_list<std::string_view> otherKeys) {
    std::vector<std::string_view> known(std::begin(kModifiers), std::end(kModifiers));
    const SolidKind* found = nullptr;
    for (const SolidKind& kind : kKinds) {
        known.push_back(kind.key);
        if (!node.Has(kind.key)) continue;
        if (found) node[kind.key].Fail("a shape is of one kind only; put several under \"shapes\"");
        found = &kind;
    }
    // This comes before the check for a missing kind, so a misspelt kind is met as an unknown key.
    node.AllowOnly(otherKeys, known);
    if (!found) node.Fail("expected one of ball, box, disc, ring, tube, outline, star, lathe, below or shapes");

    BasicSolid solid = found->read(node);
    if (const auto stretch = node.Find("stretch")) solid = Stretched(solid, stretch->Size());
    // Hollowing comes after stretching, so that the factors do not scale the wall: 0.1 stays 0.1
    // under a stretch of 2 on all axes.
    if (const auto wall = node.Find("hollow")) solid = Hollowed(solid, wall->Number(kPositiveRange));
    return solid;
}

/// Turns a point about z into the sector around +y.
Vec3 FoldIntoSector(Vec3 point, int sectors) {
    const float sector = 2.0f * kPi / sectors;
    // With x before y the angle is measured from +y, and the sine below goes back to x. For four
    // sectors, 100 degrees rounds to one sector of 90 and becomes 10.
    float angle = std::atan2(point.x, point.y);
    angle -= sector * std::round(angle / sector);
    return {Vec2(std::sin(angle), std::cos(angle)) * glm::length(Vec2(point)), point.z};
}

}  // namespace

Figure::Figure(const RecipeNode& node, std::initializer_list<std::string_view> otherKeys)
    : _body(ReadBody(node, otherKeys)), _place(Stance::Read(node)), _copies(Repetition::Read(node)) {}

// Undoes the mirror, then the turns, then the shifts and last the placement. The result is scaled
// because the body measures in its own units.
float Figure::Distance(Vec3 point) const {
    if (_copies.mirror) point.x = std::abs(point.x);
    if (_copies.turns > 1) point = FoldIntoSector(point, _copies.turns);
    float nearest = kFarAway;
    for (const Vec3& shift : _copies.shifts) nearest = std::min(nearest, _body.distance(_place.Undo(point - shift)));
    return nearest * _place.scale;
}

Extent Figure::Box() const {
    Extent box;
    for (const Stance& copy : _copies.All(_place)) {
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the number choose low or high on each axis: 5 is high x, low y, high z.
            // A turned box can have its extremes at any corner, so all eight are needed.
            const glm::bvec3 isHigh(corner & 1, corner & 2, corner & 4);
            box.Include(copy.Apply(glm::mix(_body.box.low, _body.box.high, isHigh)));
        }
    }
    return box;
}
