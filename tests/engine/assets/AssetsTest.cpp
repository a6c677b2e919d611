/*
 * Loads baked assets by name, checks which names are refused and when loaded assets are let go,
 * and tests the built-in primitive meshes. The asset tests need the baked folder to be present,
 * with the duck, the coin and the pop sound in it.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Model.h"
#include "engine/assets/ModelFile.h"
#include "engine/assets/Primitives.h"
#include "engine/assets/SoundClip.h"
#include "engine/assets/Texture.h"
#include "support/RuntimeTest.h"

namespace {

using AssetsTest = RuntimeTest;

TEST_F(AssetsTest, LoadsWhatWasBaked) {
    EXPECT_THAT(Assets::List("models/toys"), testing::Contains("duck"));
    EXPECT_GT(Assets::GetModel("toys/duck")->light->TriangleCount(), 500);
    EXPECT_GT(Assets::GetSound("pop")->Duration(), 0.05f);

    const auto icon = Assets::GetSprite("toys/duck");
    const std::vector<Rgba8> pixels = icon->ReadPixels();
    // Middle column of the row at three quarters of the height: in a 64 by 64 icon this is index
    // 64 * 48 + 32 = 3104.
    const Rgba8 belly = pixels.at(icon->Width() * (icon->Height() * 3 / 4) + icon->Width() / 2);
    EXPECT_EQ(pixels.front().a, 0);
    EXPECT_EQ(belly.a, 255);
    EXPECT_GT(belly.r, belly.b + 100);
}

TEST_F(AssetsTest, NoNameLeadsOutOfTheFolder) {
    // Climbing out directly or by way of a folder inside, an absolute path, a hidden file, a bare
    // folder and an empty name.
    for (const char* path : {"../build.ninja", "data/../../build.ninja", "/etc/passwd", ".manifest", "data/", ""}) {
        EXPECT_THROW(Assets::PathOf(path), AssetError) << path;
    }
    EXPECT_FALSE(Assets::HasModel("../models/coin"));
    EXPECT_THROW(Assets::GetModel("toys/nothing"), AssetError);
    EXPECT_THROW(Assets::ReadText("data"), AssetError);
}

TEST_F(AssetsTest, ReleasesOnlyWhatNobodyHolds) {
    const std::weak_ptr dropped = Assets::GetModel("coin");
    // The pointer to the model itself lasts only for this statement, so just its light mesh is
    // held.
    const auto heldMesh = Assets::GetModel("toys/duck")->light;
    Assets::ReleaseUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Assets::GetModel("toys/duck")->light, heldMesh);
}

TEST_F(AssetsTest, ATruncatedModelIsRefused) {
    const std::string bytes = Assets::ReadText("models/coin.glb");
    // 15 bytes hold the 12-byte GLB header but cut off the chunk header after it.
    for (const std::size_t size : {std::size_t{0}, std::size_t{15}, bytes.size() - 4}) {
        EXPECT_ANY_THROW(ModelFile::Decode(bytes.substr(0, size)));
    }
}

TEST(PrimitivesTest, TrianglesWindTheWayTheirNormalsPoint) {
    const auto bubble = Primitives::Bubble({}, {.isPressable = false});
    for (const auto& mesh : {Primitives::Quad(), Primitives::Box(), Primitives::Sphere(), bubble}) {
        Mesh fromWinding = *mesh;
        fromWinding.RecalculateNormals();
        EXPECT_GT(fromWinding.Revision(), mesh->Revision());
        for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
            const Vertex& vertex = mesh->Vertices()[i];
            // Holds for shapes around the origin; on a flat quad through it the product is 0.
            ASSERT_GE(glm::dot(vertex.normal, vertex.position), 0.0f);
            ASSERT_GT(glm::dot(vertex.normal, fromWinding.Vertices()[i].normal), 0.1f) << i;
        }
    }
}

}  // namespace
