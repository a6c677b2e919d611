/*
 * Bakes a recipe into a full and a light mesh of the same sculpture, together with bounds, hull
 * points and bubbles. Bounds and hull come from the full mesh, and so are already in the game's
 * space. BakeFiles encodes that model and, if asked, paints an icon from it.
 */
#include "bake/model/ModelBaker.h"

#include <nlohmann/json.hpp>

#include "bake/model/MeshAssembler.h"
#include "bake/picture/Portrait.h"
#include "bake/recipe/RecipeNode.h"
#include "engine/assets/ModelFile.h"

namespace {

constexpr int kDefaultTriangles = 4300;
// The light mesh gets this share of the full count unless the recipe sets "light": 4300 gives
// about 1376.
constexpr float kLightShare = 0.32f;
constexpr NumberRange kTriangleRange{20, 40000};

/// The vertices that reach farthest towards the faces, edges and corners of a cube.
std::vector<Vec3> HullOf(const Mesh& mesh) {
    std::vector<Vec3> hull;
    for (int i = 0; i < 27; ++i) {
        // The digits of the number in base three give the direction: 5 becomes (1, 0, -1), and 13
        // is the zero vector, which is skipped.
        const Vec3 direction(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
        if (direction == Vec3(0.0f)) continue;
        const auto reach = [&](const Vertex& vertex) { return glm::dot(vertex.position, direction); };
        const Vec3 farthest = std::ranges::max_element(mesh.Vertices(), {}, reach)->position;
        // One vertex can reach farthest in several directions, but is kept once. The mesh must
        // have at least one vertex.
        if (std::ranges::count(hull, farthest) == 0) hull.push_back(farthest);
    }
    return hull;
}

/// Widens the side that a model rests on, so that a toy with a round bottom lands upright and stays recognisable.
void AddFoot(Model& model) {
    constexpr float kFootWidth = 0.65f;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec2 spread = corner * kFootWidth;
        // A flat model rests on its +z side, which is its back, as models face -z. Otherwise, a
        // centre of zero and extents of (1, 2, 1) give corners at (±0.65, -2, ±0.65).
        const Vec3 towards = model.liesFlat ? Vec3(spread, 1) : Vec3(spread.x, -1, spread.y);
        model.hull.push_back(model.bounds.Center() + model.bounds.Extents() * towards);
    }
}

}  // namespace

Model ModelBaker::Bake(const nlohmann::json& recipe) {
    const RecipeNode root(recipe);
    root.AllowOnly({"parts", "triangles", "light", "ao", "flat", "playable", "icon"});
    const Sculpture sculpture(root["parts"]);

    MeshAssembler::Setup setup{.triangles = root.IntegerOr("triangles", kDefaultTriangles, kTriangleRange),
                               .hasOcclusion = root.BoolOr("ao", true),
                               .hasBubbles = !root.BoolOr("playable", false)};
    Model model;
    model.full = MeshAssembler::Assemble(sculpture, setup);
    setup.isLight = true;
    // The count still holds the full mesh's setting here, so the share is taken from that.
    setup.triangles = root.IntegerOr("light", static_cast<int>(setup.triangles * kLightShare), kTriangleRange);
    model.light = MeshAssembler::Assemble(sculpture, setup);
    model.bounds = model.full->LocalBounds();
    model.hull = HullOf(*model.full);
    model.liesFlat = root.BoolOr("flat", false);
    // Needs the bounds and the flag set, and adds to the hull, so it follows all three.
    AddFoot(model);
    for (const auto& [place, color, row] : sculpture.Bubbles()) {
        // Mirrored along z, as the meshes are, so that bubbles and mesh line up.
        model.bubbles.push_back(
            {Stance::Mirror(2).Apply(place.offset), place.scale, Rgba8::From(color.r, color.g, color.b), row});
    }
    return model;
}

bool ModelBaker::HasIcon(std::string_view name, const nlohmann::json& recipe) {
    // Any value other than false counts as a wish for an icon, an object included.
    return recipe.value("icon", nlohmann::json(name.starts_with("toys/"))) != false;
}

std::vector<std::string> ModelBaker::BakeFiles(const nlohmann::json& recipe, bool withIcon) {
    const Model model = Bake(recipe);
    std::vector<std::string> files{ModelFile::Encode(model)};
    if (withIcon) {
        const RecipeNode root(recipe);
        // The full mesh of a playable model has no bubbles, so the icon needs them put back.
        const Mesh whole = root.BoolOr("playable", false) ? Portrait::WithBubbles(model) : *model.full;
        files.push_back(Portrait::Paint(whole, Portrait::ReadPose(root)).ToWebp(Picture::Loss::Slight));
    }
    return files;
}
