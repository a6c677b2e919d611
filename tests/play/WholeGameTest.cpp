/*
 * Follows one player from the tutorial through the pet, a wall upgrade, the shops and the
 * leaderboard to a round of every level, then restarts and compares the saved progress. The order
 * matters, because each stage starts from the screen and the save that the previous one left
 * behind.
 */
#include "engine/core/Strings.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "play/PlayTest.h"

using testing::IsSupersetOf;

namespace {

using WholeGameTest = PlayTest;

TEST_F(WholeGameTest, ANewPlayerSeesEverythingAndARestartCarriesOn) {
    Launch();
    EXPECT_EQ(Play(1).front().name, "Tutorial");

    Press("Accept");  // The dog.
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Popup().empty(); }));
    EXPECT_EQ(driver->Panel(), "MetaGamePanel");
    Press("UpgradeWalls");
    Press("Continue");

    struct Visit {
        const char* entrance;
        const char* screen;
        const char* inside;
        const char* exit;
    };
    for (const auto& [entrance, screen, inside, exit] : {Visit{"Skins", "SkinShopPanel", "Floor", "Back"},
                                                         {"TryFidgets", "TryFidgetsPanel", "Pop", "Back"},
                                                         {"Leaderboard", "LeaderboardPopup", "World", "Close"}}) {
        Press(entrance);
        Press(inside);
        // A screen may be a panel or a popup, so a match with either will do.
        EXPECT_THAT(screen, testing::AnyOf(driver->Panel(), driver->Popup()));
        Press(exit);
    }

    // A board from a surprise box takes a level out of turn, so a round can be a little longer than this.
    std::vector<std::string> everyLevel = Split(GameConfig::MiniGameOrder().Value(), ',');
    EXPECT_EQ(everyLevel.size(), 10u);
    everyLevel.emplace_back("Trade");
    std::set<std::string> played;
    // Stops once eleven different names have turned up, ten mini games and the trading level, or
    // after 30 levels. Offers are declined and taken by turns, so both paths are walked.
    for (int level = 0; level < 30 && played.size() < everyLevel.size(); ++level) {
        played.insert(Play(1, level % 2 ? Offers::Take : Offers::Decline).front().name);
    }
    EXPECT_THAT(played, IsSupersetOf(everyLevel));

    const auto progress = [] {
        return std::tuple(PlayerData::PlayerLevel(), PlayerData::CurrencyAmount(), PlayerData::PlayerPets().Count(),
                          PlayerData::WallUpgradeLevel());
    };
    // Lets coins that are still on their way arrive, or the restart would be compared with an
    // unfinished sum.
    driver->Wait(3);
    const auto before = progress();
    Restart();
    EXPECT_EQ(progress(), before);
    // Fixed numbers guard against a save that was empty both before and after the restart.
    EXPECT_EQ(PlayerData::PlayerPets().Count(), 1);
    EXPECT_EQ(PlayerData::WallUpgradeLevel(), 2);
    Play(1);
}

}  // namespace
