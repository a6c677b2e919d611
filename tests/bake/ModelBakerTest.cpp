/*
 * Bakes recipes written as JSON and checks the decoded meshes, hull, bubbles and icon. The helpers
 * build on each other: PopItWith makes a recipe, BakeAndLoad turns it into a Model by way of the
 * model file's bytes, and RowSizes counts that model's bubbles. Since the bytes are decoded again,
 * writing and reading model files is covered as well. Faulty recipes go straight to
 * ModelBaker::Bake and have to throw.
 */
#include "bake/model/ModelBaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/picture/Picture.h"
#include "bake/recipe/RecipeNode.h"
#include "engine/assets/ModelFile.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr Rgba8 kRed{255, 0, 0};
constexpr Rgba8 kBlue{0, 0, 255};

/// A white ball with a red spot in front, to the viewer's right, and a pair of blue ears.
constexpr const char* kSpottedBall = R"({"icon": {"size": 64, "turn": 0, "pitch": 0}, "triangles": 2000, "parts": [
    {"ball": 1, "color": "#FFFFFF"},
    {"on": [0.5, 0], "ball": [0.2, 0.2, 0.1], "color": "#FF0000", "glow": 1},
    {"ball": 0.3, "at": [0.7, 0.7, 0], "mirror": true, "color": "#0000FF"}]})";

// Replaces or adds keys in the recipe's only part; passing "rows", for example, leaves the outline
// and colours as they are.
json PopItWith(const json& keys) {
    json recipe = json::parse(R"({"parts": [{"popit": ["#FF0000", "#00FF00", "#0000FF"], "smooth": 0, "sym": true,
                                             "outline": [[0.9, 0.6], [0.9, -0.6]]}]})");
    recipe["parts"][0].update(keys);
    return recipe;
}

Model BakeAndLoad(const json& recipe) {
    return ModelFile::Decode(ModelBaker::BakeFiles(recipe, false).front());
}

// Expects at least one bubble and the highest row last, as the last bubble sets the number of
// rows. A larger row elsewhere makes at() throw.
std::vector<int> RowSizes(const Model& model) {
    std::vector<int> sizes(model.bubbles.back().row + 1);
    for (const BubblePlace& bubble : model.bubbles) ++sizes.at(bubble.row);
    return sizes;
}

TEST(ModelBakerTest, FrontFacesThePlayerUnmirroredInMeshAndIcon) {
    const std::vector<std::string> files = ModelBaker::BakeFiles(json::parse(kSpottedBall), true);

    const Model model = ModelFile::Decode(files.at(0));
    std::vector<Vertex> spot = model.full->Vertices();
    std::erase_if(spot, [](const Vertex& vertex) { return vertex.color != kRed; });
    ASSERT_FALSE(spot.empty());
    for (const Vertex& vertex : spot) {
        // The front is towards negative z: at x = 0.5 on a ball of radius 1, z is -sqrt(1 - 0.25),
        // about -0.87.
        ASSERT_LT(glm::distance(vertex.position, Vec3(0.5f, 0, -0.87f)), 0.25f);
        ASSERT_GT(vertex.uv.x, 0.5f);
    }

    const Picture icon = Picture::Decode(files.at(1));
    // The spot lies halfway from the centre, column 32, to the right edge, so near column 48. Red
    // has little green; the mirrored place at column 16 is white and has much.
    EXPECT_LT(icon.At(48, 32).g, 60);
    EXPECT_GT(icon.At(16, 32).g, 200);
    EXPECT_EQ(icon.At(0, 63).a, 0);
}

TEST(ModelBakerTest, MeshesKeepToTheirBudgetsAndFaceOutwards) {
    for (const json& recipe : {json::parse(kSpottedBall), PopItWith({{"rot", {0, 30, 0}}})}) {
        const Model model = BakeAndLoad(recipe);
        // The ball asks for 2000 triangles, so fewer than 2400 pass here and fewer than 1000 in
        // the light mesh. The pop-it names no budget and is measured against 4300.
        EXPECT_LT(model.full->TriangleCount(), recipe.value("triangles", 4300) * 1.2f);
        EXPECT_LT(model.light->TriangleCount(), recipe.value("triangles", 4300) * 0.5f);
        for (const auto& mesh : {model.full, model.light}) {
            float inwardArea = 0;
            for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
                const auto corner = [&](std::size_t k) { return mesh->Vertices().at(mesh->Indices()[i + k]); };
                const Vec3 area =
                    glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position) / 2.0f;
                // The cross product points where the winding faces. When it opposes the sum of the
                // corner normals, the triangle is turned inwards; a little such area is tolerated.
                if (glm::dot(area, corner(0).normal + corner(1).normal + corner(2).normal) < 0) {
                    inwardArea += glm::length(area);
                }
            }
            EXPECT_LT(inwardArea, 0.02f);
        }
    }
}

TEST(ModelBakerTest, EachShapeHasTheSizeItsRecipeGives) {
    // Box sizes count from the centre: [1, 0.5, 0.25] is 2 by 1 by 0.5, and the quarter turn about
    // z swaps width and height. The half ring reaches 0.8 + 0.2 = 1 to each side, is 1 + 0.2 = 1.2
    // high and 0.4 deep.
    const std::pair<const char*, Vec3> cases[] = {
        {R"({"box": [1, 0.5, 0.25], "rot": [0, 0, 90]})", {1, 2, 0.5f}},
        {R"({"disc": [0.5, 0.2], "copies": [[-1, 0], [1, 0]]})", {3, 1, 0.4f}},
        {R"({"ring": [0.8, 0.2], "arc": 180})", {2, 1.2f, 0.4f}},
        {R"({"tube": [[0, 0, 0, 0.2], [0, 1, 0, 0.2]], "repeat": 4})", {2.4f, 2.4f, 0.4f}},
        {R"({"lathe": [[0, 0], [0.5, 0], [0.5, 1], [0, 1]], "smooth": 0, "stretch": [2, 1, 1]})", {2, 1, 1}},
        {R"({"shapes": [{"ball": 1}, {"below": 0.5, "keep": true}]})", {2, 1.5f, 2}},
    };
    for (const auto& [shape, size] : cases) {
        json part = json::parse(shape);
        part["color"] = "#FFFFFF";
        const Model model = BakeAndLoad({{"parts", {part}}});
        EXPECT_LT(glm::distance(model.bounds.Size(), size), 0.04f) << shape;

        Bounds aroundHull{model.hull.at(0), model.hull.at(0)};
        for (const Vec3& point : model.hull) aroundHull.Include(point);
        // Exact equality: the hull has to reach just as far as the mesh, with no rounding of its
        // own.
        EXPECT_EQ(aroundHull.Size(), model.bounds.Size()) << shape;
    }
}

TEST(ModelBakerTest, APlayableBoardListsItsBubblesInsteadOfShowingThem) {
    json recipe = PopItWith({{"rows", {3, 0, 6}}});
    const Model toy = BakeAndLoad(recipe);
    recipe["playable"] = true;
    const Model board = BakeAndLoad(recipe);

    EXPECT_GT(board.bounds.min.z, toy.bounds.min.z + 0.02f);
    // The row of zero bubbles gets no number, so the third row becomes row 1.
    EXPECT_THAT(RowSizes(board), ElementsAre(3, 6));
    EXPECT_EQ(board.bubbles.front().color, kRed);
    EXPECT_EQ(board.bubbles.back().color, kBlue);
    for (std::size_t i = 1; i < board.bubbles.size(); ++i) {
        const BubblePlace& before = board.bubbles[i - 1];
        const BubblePlace& bubble = board.bubbles[i];
        const Vec3 step = bubble.position - before.position;
        // Bubbles run left to right and then down. Neighbours in a row, and one row and the next,
        // have to lie at least a diameter apart.
        EXPECT_GE(bubble.row == before.row ? step.x : -step.y, 2 * bubble.radius);
        EXPECT_LT(bubble.position.z, 0);
    }
    EXPECT_THAT(RowSizes(BakeAndLoad(PopItWith({{"count", 12}}))), ElementsAre(4, 4, 4));
}

TEST(ModelBakerTest, ABadRecipeNamesItsKey) {
    // Each message starts with the path to the faulty key, counting list entries from 0. Only that
    // start is compared.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ball": 1})", R"(parts[0]: "color" is missing)"},
        {R"({"ball": 1, "color": "pink"})", "parts[0].color: expected a colour"},
        {R"({"ball": 1, "color": "#FFFFFF", "glos": 1})", "parts[0].glos: no such key"},
        {R"({"shapes": [{"ball": [1, 0, 1]}], "color": "#FFFFFF"})", "parts[0].shapes[0].ball[1]: expected a number"},
        {R"({"shapes": [{"ball": 1}, {"ball": 2, "cut": true}], "color": "#FFFFFF"})", "parts[0]: nothing is left"},
        {R"({"tube": [[0, 0, 0, 1], [0, 1, 0]], "color": "#FFFFFF"})", "parts[0].tube[1]: expected a list of 4"},
        {R"({"face": [0, 0]})", "parts[0].face.on: lands on nothing"},
        {R"({"popit": ["#FFFFFF"], "star": [5, 1, 0.6], "count": 30})", "parts[0].count: only"},
    };
    for (const auto& [part, message] : cases) {
        const json recipe = {{"parts", {json::parse(part)}}};
        EXPECT_THAT([&] { ModelBaker::Bake(recipe); },
                    testing::ThrowsMessage<RecipeError>(testing::StartsWith(message)));
    }
}

}  // namespace
