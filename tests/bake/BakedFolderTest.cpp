/*
 * Bakes small recipes from a temporary source folder and checks which jobs run and which files
 * remain. Bake lists the jobs anew each time and updates one output folder; its cache is shared by
 * every folder under the same root. The counts in the report tell fresh work, made, from results
 * taken out of that cache, fetched.
 */
#include "bake/BakedFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/JobList.h"
#include "engine/assets/ModelFile.h"
#include "engine/core/Files.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kBead = R"({"parts": [{"ball": 0.1, "color": "#FF0000"}]})";

class BakedFolderTest : public testing::Test {
protected:
    ~BakedFolderTest() override { fs::remove_all(root); }

    void Write(const char* source, std::string_view text) { Files::Write(root / "sources" / source, text); }

    BakeReport Bake(const char* folder = "baked") {
        return BakedFolder(root / folder).Update(JobList(root / "sources").Jobs(), BakeCache(root / "cache"));
    }

    fs::path root = fs::temp_directory_path() / fmt::format("swapsies-bake-{}", getpid());
};

TEST_F(BakedFolderTest, BakesEachRecipeOnceAndFollowsEveryChange) {
    Write("models/bead.json", kBead);
    Write("models/toys/blue.json", R"({"base": "bead", "recolor": {"#FF0000": "#0000FF"}})");
    Write("sounds/beep.json", R"({"layers": [{"pitch": 440, "length": 0.01}]})");
    EXPECT_EQ(Bake().made, 3);

    // Nothing changed and the folder is complete, so nothing is made and nothing is even fetched.
    const BakeReport again = Bake();
    EXPECT_EQ(again.made + again.fetched, 0);
    const BakeReport elsewhere = Bake("other");
    EXPECT_EQ(elsewhere.made, 0);
    EXPECT_EQ(elsewhere.fetched, 3);

    Write("models/bead.json", R"({"parts": [{"ball": 0.2, "color": "#FF0000"}]})");
    fs::remove(root / "sources/sounds/beep.json");
    // The blue toy is based on the bead, so both are made again. The beep's recipe is gone and its
    // output has to go too.
    EXPECT_EQ(Bake().made, 2);
    EXPECT_THAT(Files::Below(root / "baked"),
                ElementsAre("models/bead.glb", "models/toys/blue.glb", "sprites/toys/blue.webp"));
    const Model blue = ModelFile::Decode(Files::Read(root / "baked/models/toys/blue.glb"));
    EXPECT_NEAR(blue.bounds.max.x, 0.2f, 0.01f);
    EXPECT_EQ(blue.full->Vertices().front().color, (Rgba8{0, 0, 255}));
}

TEST_F(BakedFolderTest, ReportsEveryBadFileInEveryRunAndKeepsNoStaleOutput) {
    Write("models/a.json", kBead);
    // Puts a good output in place first, so that the empty folder at the end proves it was
    // removed.
    EXPECT_THAT(Bake().problems, IsEmpty());

    Write("models/a.json", R"({"parts": [{"ball": 0.1, "colour": "#FF0000"}]})");
    Write("models/b.json", R"({"parts": [)");
    Write("models/c.json", R"({"parts": [{"use": "c"}]})");
    Write("icons/d.svg", "no picture");
    Write("sounds/e.json", R"({"layers": [{"pitch": "H4", "length": 1}]})");
    // A failure must not be stored as done, or the second run would stay silent about it.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Bake().problems, ElementsAre(HasSubstr("a.json: parts[0].colour"), HasSubstr("b.json: "),
                                                 HasSubstr("c.json: parts[0].use"), HasSubstr("d.svg: "),
                                                 HasSubstr("e.json: layers[0].pitch")));
    }
    EXPECT_THAT(Files::Below(root / "baked"), IsEmpty());
}

}  // namespace
