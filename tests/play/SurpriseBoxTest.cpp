/*
 * Checks when the end of a level brings the surprise box popup, and what opening its chests gives.
 * The tests launch a trading level, end it at a chosen player level with EndingBringsBox and, once
 * the popup is up, use up its keys with Open. Payments are checked against the stored currency
 * after the popup has closed, because coins may still be landing then.
 */
#include <fmt/format.h>

#include <limits>

#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/meta/surprise/SurpriseBoxController.h"
#include "game/meta/surprise/SurpriseBoxElement.h"
#include "play/PlayTest.h"

namespace {

class SurpriseBoxTest : public PlayTest {
protected:
    // Waits until the level is gone or the popup is up. The answer is whether the level still
    // exists a second later, since a box keeps it alive while an ordinary end destroys it.
    bool EndingBringsBox(int playerLevel, bool won) {
        PlayerData::SetPlayerLevel(playerLevel);
        const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
        level->Complete(won, 0);
        EXPECT_TRUE(PlayUntil([&] { return !level || driver->Popup() == GameContentTypes::kSurpriseBoxPopup; }));
        driver->Wait(1);
        return static_cast<bool>(level);
    }

    /// Gives the coins in it.
    int Open(bool board) {
        for (const auto& chest : Scene::FindAll<SurpriseBoxElement>()) {
            const auto* coins = dynamic_cast<const CoinSurpriseBoxData*>(&chest->BoxData());
            // Skips opened chests and those of the wrong kind. A chest without coin data counts as
            // a board, so with board true the coin chests are passed over, and with false the
            // others are.
            if (chest->IsOpened() || board == (coins != nullptr)) continue;
            driver->Tap(Vec2(chest->GetTransform().Position()));
            driver->Tap(Vec2(chest->GetTransform().Position()));  // A second tap costs no key.
            // Asks the chest again after the taps, so an attempt without a key yields 0 rather
            // than the amount inside.
            return coins && chest->IsOpened() ? static_cast<int>(coins->RewardAmount) : 0;
        }
        ADD_FAILURE() << "no such chest";
        return 0;
    }
};

TEST_F(SurpriseBoxTest, OnlyAWonLevelOnTheIntervalBringsOne) {
    LaunchInLevel("Trade", R"({"miniGameEnabled":false})");
    EXPECT_FALSE(EndingBringsBox(6, false));
    EXPECT_FALSE(EndingBringsBox(7, true));
    // The box comes last because the two endings before it destroy their level, and each following
    // call then ends its successor.
    EXPECT_TRUE(EndingBringsBox(9, true));
}

TEST_F(SurpriseBoxTest, TheIntervalCountsByItsRemainder) {
    const struct {
        int interval;
        int playerLevel;
        bool brings;
    } cases[] = {{0, 3, false}, {1, 7, true}, {-1, 7, true}, {-3, 6, true}, {-3, 7, false}};
    for (const auto& c : cases) {
        LaunchInLevel("Trade", fmt::format(R"({{"surpriseBoxLevelInterval":{}}})", c.interval));
        EXPECT_EQ(EndingBringsBox(c.playerLevel, true), c.brings) << c.interval << " at " << c.playerLevel;
    }
    // The smallest int divided by -1 does not fit an int, which makes even the remainder undefined
    // in C++, yet the answer must be true.
    EXPECT_TRUE(SurpriseBoxController::IsDue(std::numeric_limits<int>::min(), -1));
}

TEST_F(SurpriseBoxTest, CoinsStillLandAfterThePopupHasClosed) {
    LaunchInLevel("Trade");
    ASSERT_TRUE(EndingBringsBox(3, true));
    // Read once the popup is up, so that the difference comes from the chests alone.
    int expected = PlayerData::CurrencyAmount();
    for (int key = 0; key < 3; ++key) expected += Open(false);
    EXPECT_EQ(Open(false), 0) << "there is no fourth key";
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Tap("Decline"); }));
    driver->Wait(3);
    EXPECT_EQ(PlayerData::CurrencyAmount(), expected);
}

TEST_F(SurpriseBoxTest, NegativeRemoteBoundsGivePrizesOfNothing) {
    LaunchInLevel("Trade", R"({"surpriseBoxMinCoinMultiplier":-2,"surpriseBoxMaxCoinMultiplier":-1})");
    ASSERT_TRUE(EndingBringsBox(3, true));
    const int coins = PlayerData::CurrencyAmount();
    for (int key = 0; key < 3; ++key) EXPECT_EQ(Open(false), 0);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Tap("Decline"); }));
    driver->Wait(3);
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins);
}

TEST_F(SurpriseBoxTest, AVideoGivesThreeMoreKeysOnceAndAFoundBoardIsForced) {
    LaunchInLevel("Trade");
    ASSERT_TRUE(EndingBringsBox(3, true));
    for (int key = 0; key < 3; ++key) Open(false);
    Press("Accept");
    driver->Wait(5);
    // The video's three keys go to two coin chests and a board. The board must set the forced
    // level, and the popup must then close without another press.
    for (const bool board : {false, false, true}) Open(board);
    EXPECT_EQ(InGameController::Instance()->ForcedLevelName, "PopIt");
    EXPECT_FALSE(driver->FindTarget("Accept"));
    driver->Wait(4);
    EXPECT_NE(driver->Popup(), GameContentTypes::kSurpriseBoxPopup);
}

}  // namespace
