/*
 * Makes single moves against the computer opponent and checks its answer to the values on the
 * table. Lay prepares the table and leaves the turn with the player. Answer then clears the
 * recorded decisions, makes the move and reads the first new one. AnswerTo and AnswerToProp wrap
 * it for the kinds of move.
 */
#include "game/foundation/InputController.h"
#include "play/TradeTest.h"

using enum TradeActionType;

namespace {

class OpponentTest : public TradeTest {
protected:
    /// Makes the player's move and gives the opponent's answer, once that has been carried out.
    TradeActionType Answer(const Action& move) {
        // The decision falls within the move itself, so the opponent must be allowed to play and
        // old decisions must be gone beforehand. If it decides nothing, at(0) throws.
        opponent->SetCanPlay(true);
        decisions.clear();
        move();
        const TradeActionType answer = decisions.at(0);
        // Only after a placement or a request does the trade go on, so only then is there a next
        // turn to wait for.
        if (answer == Place || answer == Request) AwaitTurn();
        return answer;
    }

    TradeActionType AnswerTo(TradeActionType action) {
        return Answer([&] { action == Approve ? referee->ApproveTrade(*player) : referee->RequestProp(*player); });
    }

    TradeActionType AnswerToProp(int value) {
        return Answer([&] { Put(*player, value); });
    }

    /// Lays a toy on each side, and leaves the turn with the player.
    void Lay(int playerValue, int opponentValue) {
        Put(*player, playerValue);
        Put(*opponent, opponentValue);
    }
};

TEST_F(OpponentTest, AnswersASingleMoveByTheValuesOnTheTable) {
    struct Case {
        int playerValue;
        int opponentValue;
        TradeActionType move;  ///< A placement adds 150.
        TradeActionType answer;
    };
    // A placement of 150 on 150 makes 300 for 300, which is approved. On 1200 it makes 1350 for
    // 2400, about 0.56, which is not enough.
    for (const Case& each :
         {Case{0, 0, Approve, Request}, Case{0, 0, Place, Place}, Case{0, 0, Request, Place},
          Case{2400, 3600, Approve, Approve}, Case{1200, 2400, Approve, Request}, Case{150, 300, Place, Approve},
          Case{1200, 2400, Place, Request}, Case{3600, 5000, Request, Place}}) {
        SCOPED_TRACE(testing::Message() << each.playerValue << " for " << each.opponentValue);
        SitDownAlone();
        if (each.playerValue > 0) Lay(each.playerValue, each.opponentValue);
        EXPECT_EQ(each.move == Place ? AnswerToProp(150) : AnswerTo(each.move), each.answer);
    }
}

TEST_F(OpponentTest, GivesInAfterItsFifthRequestInARow) {
    SitDownAlone();
    // Even after six placements the player has 1050 against 75000, so the approval cannot come
    // from the values.
    Lay(150, 75000);
    for (int request = 1; request <= 5; ++request) EXPECT_EQ(AnswerToProp(150), Request) << request;
    EXPECT_EQ(AnswerToProp(150), Approve);
}

TEST_F(OpponentTest, RejectsWhenItsRequestIsAnsweredWithARequest) {
    SitDownAlone();
    Lay(150, 3600);
    EXPECT_EQ(AnswerTo(Approve), Request);
    EXPECT_EQ(AnswerTo(Request), Reject);
}

TEST_F(OpponentTest, ItsThresholdShrinksFromItsSecondAnswerOnUnlessThatIsSwitchedOff) {
    for (const bool shrinks : {true, false}) {
        SitDownAlone(fmt::format(R"({{"aiTurnBasedApproveCalculation":{},"aiApproveMaxRatio":1}})", shrinks));
        // The placements raise the player's side to 2550 and then 2700 of 5000, which gives the
        // 0.51 and 0.54 below. Only the last answer depends on the setting.
        Lay(2400, 5000);
        EXPECT_EQ(AnswerToProp(150), Request);
        EXPECT_EQ(AnswerTo(Approve), Request);  // 0.51, against 0.6.
        EXPECT_EQ(AnswerToProp(150), Request);
        EXPECT_EQ(AnswerTo(Approve), shrinks ? Approve : Request);  // 0.54, against 0.51.
    }
}

TEST_F(OpponentTest, AForcedActionReplacesOneDecision) {
    SitDownAlone();
    Lay(150, 75000);
    opponent->ForceToPerformAction(Approve);
    EXPECT_EQ(AnswerToProp(150), Approve);
    // Answer does not wait after an approval, so the turn is awaited here.
    AwaitTurn();
    EXPECT_EQ(AnswerToProp(150), Request);
}

TEST_F(OpponentTest, RejectsADraggingTradeWhenAnInterstitialIsDue) {
    SitDownAlone(R"({"interstitialCooldown":0,"NewInterstitialSystemEnabledAndroid":false})");
    Lay(150, 75000);
    EXPECT_EQ(AnswerToProp(150), Request);
    EXPECT_EQ(AnswerToProp(150), Request);

    // Seven seconds of waiting outlast the cooldown of 6. Even so, the first answer is still a
    // request, and only the second rejects.
    SitDownAlone(R"({"interstitialCooldown":6,"NewInterstitialSystemEnabledAndroid":true})");
    Lay(150, 75000);
    for (int second = 0; second < 7; ++second) {
        InputController::PointerUp().Raise();  // Keeps the referee from giving up first.
        driver->Wait(1);
    }
    EXPECT_EQ(AnswerToProp(150), Request);
    EXPECT_EQ(AnswerToProp(150), Reject);
}

}  // namespace
