/*
 * Exercises the trading table: the tutorial, whole levels under different switches, and single
 * rules about turns, buttons, hands, resting toys, the profit bar and the meter. Tests that need a
 * table ready for play begin with SitDown or SitDownAlone, which fill referee, player and
 * opponent, while the others launch a level themselves. The driver makes the moves where touch is
 * in question. Elsewhere the tests call the referee or the opponent, or raise an event, to reach a
 * state directly.
 */
#include "engine/visuals/MeshRenderer.h"
#include "game/props/slider/PropSliderItemElement.h"
#include "game/trading/BarvonneLevelBehaviour.h"
#include "game/trading/TableBehaviour.h"
#include "game/ui/trade/ProfitProgress.h"
#include "game/ui/trade/TradeIndicator.h"
#include "play/TradeTest.h"

using testing::Each;
using testing::Field;
using testing::IsEmpty;

namespace {

using TableTest = TradeTest;

TEST_F(TableTest, TheTutorialLeadsThroughOneTradeByGreyingAllButTheWantedButton) {
    Launch();
    ASSERT_EQ(driver->Level(), "Tutorial");
    referee = TradingController::Instance();
    player = referee->Player();
    // A button counts as grey when the material of its cap has no saturation left.
    const auto isColored = [](const Ref<BaseButtonBehaviour>& button) {
        return button->GetTransform().Find("Cap")->GetObject().Get<MeshRenderer>()->GetMaterial().saturation > 0;
    };

    // The opponent's toy is the cue for the first lesson, in which the request button alone keeps
    // its colour. The colour then has to move on to the approve button.
    ASSERT_TRUE(PlayUntil([&] { return !referee->PropsPlacedByOpponent().empty(); }));
    EXPECT_TRUE(isColored(player->RequestButton));
    EXPECT_FALSE(isColored(player->ApproveButton) || isColored(player->RejectButton));
    ASSERT_TRUE(PlayUntil([&] { return isColored(player->ApproveButton); }));
    EXPECT_FALSE(isColored(player->RequestButton));
    EXPECT_NE(TradeIndicator::Instance()->GetResult(), TradeResult::Bad);

    // Plays the rest of the tutorial. The win must be stored and lead straight into a trading
    // level.
    EXPECT_THAT(Play(1), Each(Field(&Bot::Result::won, true)));
    EXPECT_TRUE(PlayerData::TutorialPlayed());
    EXPECT_EQ(driver->Level(), "Trade");
}

TEST_F(TableTest, TradesAreWonByPointerAloneWithTheSwitchesEitherWay) {
    // The second and third sets change different groups of switches, and the trace names the set
    // in use, so a failure points at one group.
    for (const char* switches : {
             R"({"miniGameEnabled":false})",
             R"({"miniGameEnabled":false,"tabSystemEnabled":false,"sliderActionType":2,"cuteHandEnabled":false,
                 "cuteButtonsEnabled":false,"fastHandAnimation":false,"jiggleItemsEnabled":true,"soundEnabled":true})",
             R"({"miniGameEnabled":false,"tableTurnEnabled":false,"fastItemThrow":false,"rivalRandomLocPropThrow":false,
                 "linearIndicatorEnabled":true,"dealValueTextEnabled":true,"progressBarDisabled":false,
                 "bubbleRewardedGameEnabled":true,"emojiEnabled":false,"dropParticleEnabled":false})",
         }) {
        SCOPED_TRACE(switches);
        LaunchInLevel("Trade", switches);
        EXPECT_THAT(Play(2), Each(Field(&Bot::Result::won, true)));
    }
}

TEST_F(TableTest, AToyLetGoOutsideThePlayersMoveGoesBackToTheTray) {
    LaunchInLevel("Trade", R"({"miniGameEnabled":false})");
    Play(1);  // To the very start of a level.
    driver->Step(2);
    referee = TradingController::Instance();
    player = referee->Player();
    const size_t stock = player->MyProps().size();
    // Looks in three places, because a toy could be missing from the referee's list and still have
    // left the player's stock or be lying under the table's transform.
    const auto expectNothingPlaced = [&](const char* when) {
        driver->Step();
        EXPECT_THAT(referee->PropsPlacedByPlayer(), IsEmpty()) << when;
        EXPECT_EQ(player->MyProps().size(), stock) << when;
        EXPECT_THAT(TableBehaviour::TableTransform()->GetObject().GetAllInChildren<PropBehaviour>(), IsEmpty()) << when;
    };
    const Guid toy = Scene::Find<PropSliderItemElement>()->ItemID();
    // Raises the events of a drag in their usual order without using the finger, so the toy can be
    // let go at a moment of the test's choosing, whatever the tray would accept.
    const auto letGo = [&](bool overTable) {
        PropSliderItemElement::DragStarted().Raise(toy);
        PropSliderItemElement::Dragging().Raise(toy, {540, 900});
        PropSliderItemElement::Dropped().Raise(overTable, toy);
    };

    // Makes sure that the first case really happens before trading has opened.
    ASSERT_FALSE(referee->IsTradeOpen());
    letGo(true);
    expectNothingPlaced("before the first turn");

    ASSERT_TRUE(AwaitTurn());
    letGo(false);
    expectNothingPlaced("over the tray");

    // Keeps the opponent idle, so that its own moves cannot blur the checks made once the turn has
    // passed to it.
    referee->Opponent()->SetCanPlay(false);
    // One press is followed through its stages: the hand on its way, the button held down, and the
    // turn handed over. A toy let go in any of them must be refused.
    Press("More");
    letGo(true);
    expectNothingPlaced("while the hand is on its way");
    ASSERT_TRUE(driver->WaitUntil([&] { return player->IsPressing(); }));
    letGo(true);
    expectNothingPlaced("while the button is down");
    ASSERT_TRUE(driver->WaitUntil([&] { return !referee->IsPlayersTurn(); }));
    letGo(true);
    expectNothingPlaced("in the opponent's turn");
}

TEST_F(TableTest, OnlyThePlayersOwnButtonsAnswerATouchAndOnlyOneAtATime) {
    SitDown();
    OpenTrade();
    int presses = 0;
    PlayerController::Instance()->PlayerButtonPressed.Subscribe(referee, [&] { ++presses; });
    driver->Tap(Driver::OnScreen(opponent->ApproveButton->GetCenterPos()));
    EXPECT_EQ(presses, 0);
    driver->Tap(Driver::OnScreen(player->RequestButton->GetCenterPos()));
    // This tap follows at once, while the first press is still being carried out, so it must not
    // add to the count.
    driver->Tap(Driver::OnScreen(player->RejectButton->GetCenterPos()));
    EXPECT_EQ(presses, 1);
}

TEST_F(TableTest, ACrowdOfToysComesToRestUprightOnItsOwnHalf) {
    SitDownAlone();
    // Each round puts one toy on either side and waits for the turn to come back, so both halves
    // fill up step by step with eight toys.
    for (const int value : {150, 300, 600, 1200, 2400, 3600, 5000, 10000}) {
        Put(*player, value);
        opponent->ForcePlace(0.1f, 0);
        ASSERT_TRUE(AwaitTurn());
    }
    driver->Wait(4);

    for (const float side : {-1.0f, 1.0f}) {
        for (const auto& toy : side < 0 ? referee->PropsPlacedByPlayer() : referee->PropsPlacedByOpponent()) {
            const Vec3 position = toy->GetTransform().Position();
            SCOPED_TRACE(toy->Data().Model());
            EXPECT_LT(std::abs(position.x), 1.42f);
            // The player's half has negative z. Multiplying by side turns both halves into a
            // distance from the middle: a player's toy at z -0.8 gives 0.8, while one that slid
            // across to 0.3 gives -0.3 and fails.
            EXPECT_THAT(position.z * side, testing::AllOf(testing::Gt(0.15f), testing::Lt(1.42f)));
            EXPECT_THAT(position.y, testing::AllOf(testing::Gt(2.2f), testing::Lt(3.2f)));
            // Up has length one, so a y above 0.5 means a tilt of less than 60 degrees.
            EXPECT_GT(toy->GetTransform().Up().y, 0.5f);
        }
    }
}

TEST_F(TableTest, TheOpponentsHandFetchesASecondToyOnlyOnceTheFirstIsDown) {
    SitDownAlone(R"({"cuteHandEnabled":false})");
    opponent->ForcePlace(0.2f, 0);
    // Asked for while the first toy is still being fetched, so the second has to wait for the
    // hand.
    opponent->ForcePlace(0.2f, 0);
    ASSERT_TRUE(driver->WaitUntil([&] { return !referee->PropsPlacedByOpponent().empty(); }));
    driver->Wait(0.3f);
    // A third of a second after the first toy is down the second must still be missing, and half a
    // second later it must be there.
    EXPECT_EQ(referee->PropsPlacedByOpponent().size(), 1u);
    driver->Wait(0.5f);
    EXPECT_EQ(referee->PropsPlacedByOpponent().size(), 2u);
    EXPECT_TRUE(opponent->IsReady());
}

TEST_F(TableTest, TheProfitBarLightsAStarWhileTheProfitIsAtItsRatio) {
    SitDown(R"({"progressBarDisabled":false,"integerStarRatioData":"10,30,60"})");
    OpenTrade();
    // The thresholds are percentages, so 0.35 passes 10 and 30 and lights two stars. The last
    // ratio falls from 0.4 to 0.2, which checks that a star also goes out again.
    for (const auto& [ratio, stars] : {std::pair{0.05f, 0}, {0.35f, 2}, {0.4f, 2}, {0.2f, 1}}) {
        BarvonneLevelBehaviour::FireProfitUpdate(ratio);
        driver->Wait(0.6f);
        const auto isLit = [](const auto& mark) { return mark->IsStarShown(); };
        EXPECT_EQ(std::ranges::count_if(Scene::FindAll<ProgressThresholdElement>(), isLit), stars) << ratio;
    }
}

TEST_F(TableTest, TheMeterWeighsBothSidesAndSaysWhenItsVerdictChanges) {
    for (const bool linear : {false, true}) {
        SitDownAlone(fmt::format(R"({{"linearIndicatorEnabled":{},"dealValueTextEnabled":true}})", linear));
        std::vector<TradeResult> changes;
        TradeIndicator::TradeResultChanged().Subscribe(referee,
                                                       [&](TradeResult, TradeResult now) { changes.push_back(now); });
        DragCard();
        driver->Step(3);
        ASSERT_EQ(referee->GetPlayerValue(), 150);
        // A toy on the player's side alone does not count as a change of verdict.
        EXPECT_THAT(changes, IsEmpty());

        Put(*opponent, 150);
        // Equal sides of 150 are where the two meters differ: the linear one already calls this
        // good.
        EXPECT_EQ(TradeIndicator::Instance()->GetResult(), linear ? TradeResult::Good : TradeResult::Neutral);
        // Drops whatever the first answer reported, so that both meters are held to the same list
        // from here on.
        changes.clear();
        Put(*player, 300);
        EXPECT_TRUE(driver->WaitUntil([&] { return Shows("Bad Deal"); }, 1));
        // The player now has 450 against 150, which is bad. It stays bad at 450 against 300 and at
        // 600 against 300, and turns good at 600 against 1500. Five states therefore make just two
        // reports.
        Put(*opponent, 150);
        Put(*player, 150);
        Put(*opponent, 1200);
        EXPECT_THAT(changes, testing::ElementsAre(TradeResult::Bad, TradeResult::Good));

        referee->RejectTrade(*player);
        EXPECT_EQ(TradeIndicator::Instance()->GetResult(), TradeResult::Neutral);
        // Rejecting sets the meter back to neutral without reporting it as a change.
        EXPECT_EQ(changes.size(), 2u);
    }
}

}  // namespace
