#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/data/GameConfig.h"
#include "support/RuntimeTest.h"

namespace {

using SandboxToysTest = RuntimeTest;

TEST_F(SandboxToysTest, EveryListedToyHasAModelAndAnIconAndBoardsFillTheRewardBar) {
    const Json rows = Json::parse(Assets::ReadText("data/try_fidgets.json"));
    const std::pair<std::string, std::string> lists[] = {
        {"PopIt", GameConfig::TryFidgetPopitRemoteData().Value()},
        {"ScaleObject", GameConfig::TryFidgetScaleRemoteData().Value()},
        {"FidgetSpinner", GameConfig::TryFidgetSpinnerRemoteData().Value()},
    };
    // With many other counts, the shares of the pops never add up to a whole bar.
    const std::set<std::size_t> bubbleCounts{16, 20, 24, 25, 30, 36};
    std::set<std::string> ids;
    for (const auto& [kind, list] : lists) {
        for (const std::string& entry : Split(list, ',')) {
            SCOPED_TRACE(kind + " " + entry);
            const std::string name = Split(entry, ':').front();
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const Json& toy) {
                return toy.at("kind") == kind && toy.at("name") == name;
            });
            ASSERT_NE(row, rows.end());
            EXPECT_TRUE(ids.insert(row->at("id").get<std::string>()).second);
            EXPECT_TRUE(Assets::HasSprite(row->at("icon").get<std::string>()));
            const std::size_t bubbles = Assets::GetModel(row->at("model").get<std::string>())->bubbles.size();
            EXPECT_EQ(bubbleCounts.contains(bubbles), kind == "PopIt") << bubbles;
        }
    }
}

}  // namespace
