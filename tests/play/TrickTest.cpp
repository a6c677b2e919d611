/*
 * Covers two offers made at the trading table: the trick, which gilds the player's toys and raises
 * what the opponent gives for them, and the bubble, which hands out a pack of toys. The tests open
 * a trade, take the offer by its button or start it directly, and then read the result from the
 * referee, from the saved data and from the records kept by TradeTest. They also cover a lost
 * connection, extreme settings, and the moment at which the bubble has to go.
 */
#include "engine/scene/Scene.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/foundation/InputController.h"
#include "game/trading/TrickBehaviour.h"
#include "game/ui/trade/RewardedBubbleBehaviour.h"
#include "play/TradeTest.h"

using testing::ElementsAre;

namespace {

using TrickTest = TradeTest;
using BubbleTest = TradeTest;

TEST_F(TrickTest, AWatchedVideoGildsThePlayersToysAndBuysAMultipleOfTheirWorth) {
    SitDown();
    EXPECT_FALSE(driver->FindTarget("Trick"));
    OpenTrade();
    Put(*player, 25000);
    ASSERT_TRUE(AwaitTurn());
    // Remembers the toys before the trick starts, so that the same ones can be checked for gold
    // afterwards.
    const PropList gilded = referee->PropsPlacedByPlayer();
    driver->Wait(1);

    Press("Trick");
    // Allows a full minute, since the video has to play before the exchange can happen.
    ASSERT_TRUE(driver->WaitUntil([&] { return !exchanges.empty(); }, 60));
    EXPECT_GT(referee->GetOpponentValue(), 4 * referee->GetPlayerValue());
    for (const auto& toy : gilded) EXPECT_TRUE(toy->GetObject().GetInChildren<MeshRenderer>()->GetMaterial().gold);
    ASSERT_TRUE(driver->WaitUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(exchanges.size(), 1u);
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(TrickTest, WithoutAConnectionTheTradeGoesOnAsItWas) {
    SitDown();
    OpenTrade();
    driver->SetOnline(false);
    driver->Wait(2);
    Press("Trick");
    driver->Wait(1);
    EXPECT_EQ(driver->Overlay(), "NoInternetOverlay");
    // The failed offer must leave input switched on and the turn with the player, or the game
    // would be stuck behind the notice.
    EXPECT_TRUE(InputController::Instance()->Active());
    EXPECT_TRUE(PlayerController::Instance()->IsAwaitingMove());
}

TEST_F(TrickTest, EndsInOneExchangeWhateverTheNumbers) {
    struct Case {
        int coefficient;
        int price;  ///< Of every toy.
    };
    // No multiple, no gap to divide by, worthless toys, and a product beyond an int.
    for (const Case& each : {Case{0, 5}, Case{1, 5}, Case{4, 0}, Case{4, 900'000'000}}) {
        // Doubled braces come out as single ones, and the price is repeated for twelve tiers. The
        // last case asks for 4 times 900,000,000, which is 3,600,000,000 and more than the
        // 2,147,483,647 an int can hold.
        const std::string settings = fmt::format(R"({{"trickValueCoef":{},"tierPrices":"{}"}})", each.coefficient,
                                                 fmt::join(std::vector(12, each.price), ","));
        SCOPED_TRACE(settings);
        // Gives every case the same start, with nothing carried over from the one before.
        ForgetSave();
        SitDown(settings);
        OpenTrade();
        Scene::Find<TrickBehaviour>()->StartTrick();
        EXPECT_TRUE(driver->WaitUntil([&] { return !exchanges.empty(); }));
        // Leaves time for a second exchange to show itself, which the count below would catch.
        driver->Wait(2.5f);
        EXPECT_EQ(exchanges.size(), 1u);
    }
}

TEST_F(BubbleTest, OffersThePackAfterTheLastClaimedOne) {
    SitDown();
    const auto& packs = ResourcesController::Instance()->GetConsecutiveProgressionPacks().Packs;
    const auto nextAfter = [](const std::string& claimed) {
        PlayerData::ClaimedPacksConsecutiveProgress().Add(claimed);
        return RewardedBubbleBehaviour::GetNextPropPack();
    };
    // The claims pile up in the saved data, so each answer depends on the latest one. An unknown
    // name starts again from the first pack, and after the last pack there is none.
    EXPECT_EQ(nextAfter(packs[2]->ID().ToString()), packs[3]);
    EXPECT_EQ(nextAfter("no such pack"), packs[0]);
    EXPECT_EQ(nextAfter(packs.back()->ID().ToString()), nullptr);
}

TEST_F(BubbleTest, AWatchedVideoOffersThePackAndTakingItClaimsIt) {
    SitDown(R"({"bubbleRewardedGameEnabled":true})");
    OpenTrade();
    // Asked for before the claim, since afterwards the answer would be the pack that follows.
    const PropPack* pack = RewardedBubbleBehaviour::GetNextPropPack();
    const int owned = OwnedCount();
    Press("Bubble");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Popup() == "BubbleItemPackPopup"; }));
    ASSERT_TRUE(PlayUntil([&] { return driver->Popup().empty(); }, Offers::Take));
    EXPECT_TRUE(PlayerData::ClaimedPacksConsecutiveProgress().Contains(pack->ID().ToString()));
    EXPECT_GT(OwnedCount(), owned);
    EXPECT_FALSE(driver->FindTarget("Bubble"));
}

TEST_F(BubbleTest, LeavesAsSoonAsThePlayersApprovalIsSeenToEndTheLevel) {
    SitDownAlone(R"({"bubbleRewardedGameEnabled":true})");
    DragCard();
    Put(*opponent, 300);
    driver->Wait(1.5f);
    Press("Trade");
    EXPECT_TRUE(driver->FindTarget("Bubble"));
    // The opponent has not approved yet, so this approval does not end the level and the bubble
    // stays.
    EXPECT_EQ(referee->LastTradePlayerProfitRatio(), 0);

    ASSERT_TRUE(driver->WaitUntil([&] { return !referee->IsPlayersTurn(); }));
    // Speaks for both sides until the opponent has approved and it is the player's turn. The next
    // press completes the deal, and the bubble must be gone right after it.
    referee->RequestProp(*opponent);
    referee->RequestProp(*player);
    referee->ApproveTrade(*opponent);
    Press("Trade");
    EXPECT_FALSE(driver->FindTarget("Bubble"));
}

}  // namespace
