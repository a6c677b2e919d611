/*
 * Plays trades through the referee and checks what it announces. A test seats the player, lays
 * props of known worth on both sides, lets the sides approve or reject, and then runs the clock
 * until the inherited lists fill: `exchanges` with the player's profit ratio, `outcomes` with
 * whether the level was won. Settings passed while sitting down switch the table turn, the
 * interstitials and the idle rules.
 */
#include "game/flow/InterstitialController.h"
#include "game/trading/TableBehaviour.h"
#include "play/TradeTest.h"

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

namespace {

class RefereeTest : public TradeTest {
protected:
    void BothApprove() {
        referee->ApproveTrade(*player);
        referee->ApproveTrade(*opponent);
    }
};

// The player gives 2400 for 3600, so the ratio is (3600 - 2400) / 2400 = 0.5. Approvals alone
// exchange nothing: the table first turns until its forward z is -1, and it has turned back to 1
// when the outcome arrives.
TEST_F(RefereeTest, AProfitableDealTurnsTheTableTwiceAndWinsTheLevel) {
    SitDownAlone();
    Put(*player, 2400);
    Put(*opponent, 3600);
    BothApprove();
    EXPECT_THAT(exchanges, IsEmpty());

    ASSERT_TRUE(driver->WaitUntil([&] { return !exchanges.empty(); }));
    EXPECT_NEAR(TableBehaviour::TableTransform()->Forward().z, -1, 1e-3);
    ASSERT_TRUE(driver->WaitUntil([&] { return !outcomes.empty(); }));
    EXPECT_NEAR(TableBehaviour::TableTransform()->Forward().z, 1, 1e-3);
    EXPECT_THAT(exchanges, ElementsAre(0.5f));
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(referee->LastTradePlayerProfitRatio(), 0.5f);
}

TEST_F(RefereeTest, ASmallProfitReachesTheGoalOnlyWhenItWasPredictedToo) {
    for (const bool predicted : {false, true}) {
        SitDownAlone();
        Put(*player, 2400);
        Put(*opponent, 2400);
        referee->RequestProp(*player);
        Put(*opponent, 150);
        EXPECT_FALSE(referee->CheckIfLevelWillEnd(opponent));
        referee->ApproveTrade(*player);
        // Called for its effect, since the result is dropped. Made between the two approvals, the
        // prediction doubles the ratio from 150 / 2400 = 0.0625 to 0.125, which is enough to end
        // the level.
        if (predicted) referee->CheckIfLevelWillEnd(opponent);
        referee->ApproveTrade(*opponent);
        // A fixed wait, because the unpredicted pass has no outcome to wait for.
        driver->Wait(4.5f);

        EXPECT_THAT(exchanges, ElementsAre(FloatEq(predicted ? 0.125f : 0.0625f)));
        EXPECT_EQ(outcomes.size(), predicted ? 1u : 0u);
    }
}

TEST_F(RefereeTest, ARejectHandsThePropsBackAndTheOtherSideOpens) {
    SitDown();
    const size_t stock = player->MyProps().size();
    OpenTrade();
    Ref<CharacterBehaviour> opener;
    referee->NewTradeStarted.Subscribe(referee, [&](CharacterBehaviour& side) { opener = side; });

    Press("Reject");
    ASSERT_TRUE(driver->WaitUntil([&] { return static_cast<bool>(opener); }));
    EXPECT_TRUE(opener == opponent);
    EXPECT_EQ(player->MyProps().size(), stock);
    ASSERT_TRUE(AwaitTurn());
    EXPECT_THAT(referee->PropsPlacedByPlayer(), IsEmpty());
    EXPECT_EQ(referee->PropsPlacedByOpponent().size(), 1u);
    EXPECT_THAT(exchanges, IsEmpty());
}

TEST_F(RefereeTest, ARejectLosesTheLevelOnceAnInterstitialIsDue) {
    SitDown(R"({"interstitialCooldown":1,"inGameInterstitialEnabled":false})");
    OpenTrade();
    ASSERT_TRUE(driver->WaitUntil(InterstitialController::IsInterstitialReady));
    Press("Reject");
    EXPECT_TRUE(driver->WaitUntil([&] { return Shows("You are boring!"); }));
    ASSERT_TRUE(driver->WaitUntil([&] { return !outcomes.empty(); }));
    EXPECT_THAT(outcomes, ElementsAre(false));
    // The prop stays on the table, unlike after an ordinary reject, which hands it back.
    EXPECT_EQ(referee->PropsPlacedByPlayer().size(), 1u);
}

// The player gives one prop and gets two, hence `owned + 1`. Further approvals half a second and
// two and a half seconds after the first must neither repeat the exchange nor change that count.
TEST_F(RefereeTest, AnApprovalDuringTheExchangeStartsNoSecondOne) {
    SitDownAlone();
    const int owned = OwnedCount();
    Put(*player, 150);
    Put(*opponent, 150);
    referee->RequestProp(*player);
    Put(*opponent, 150);
    BothApprove();
    driver->Wait(0.5f);
    BothApprove();
    driver->Wait(2);
    BothApprove();
    ASSERT_TRUE(driver->WaitUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(OwnedCount(), owned + 1);
}

TEST_F(RefereeTest, WithoutTheTurnAnyDealIsExchangedAtOnceAndCanBeMadeToWin) {
    SitDownAlone(R"({"tableTurnEnabled":false,"forceLevelEnd":true})");
    Put(*player, 3600);
    Put(*opponent, 150);
    BothApprove();
    // No wait comes before this check: without the turn the second approval exchanges on the spot.
    // Giving 3600 for 150 is a loss, yet it is reported as 0 and not as a negative ratio.
    EXPECT_THAT(exchanges, ElementsAre(0));
    ASSERT_TRUE(driver->WaitUntil([&] { return !outcomes.empty(); }));
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(RefereeTest, AnIdlePlayerIsNudgedAndThenLosesUnderTheNewInterstitialSystemOnly) {
    SitDown(R"({"interstitialCooldown":9})");
    driver->Wait(15);
    EXPECT_THAT(outcomes, IsEmpty());

    SitDown(R"({"interstitialCooldown":9,"NewInterstitialSystemEnabledAndroid":true})");
    for (const char* nudge : {"Are you there?", "Heey!", "You are boring!"}) {
        EXPECT_TRUE(driver->WaitUntil([&] { return Shows(nudge); }, 4)) << nudge;
    }
    driver->Wait(2.5f);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(RefereeTest, PlacingTheLastPropLosesOnceAndTheIdleRoutineLeavesTheLevelEndAlone) {
    SitDown(R"({"interstitialCooldown":9,"NewInterstitialSystemEnabledAndroid":true,"tabSystemEnabled":false})", [] {
        InventoryItem only = PlayerData::PlayerProps()[0];
        only.Count = 1;
        PlayerData::SetPlayerProps({only});
    });
    DragCard();
    // Longer than the whole idle sequence, which takes at most 3 * 4 + 2.5 = 14.5 seconds in the
    // test above, so a second loss from it would show up in `outcomes`.
    driver->Wait(20);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(driver->Panel(), "GameOverPanel");
}

}  // namespace
