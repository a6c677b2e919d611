/*
 * Plays a duel in which the player and a bot take turns to roll and press that many pops on their
 * own boards, with props at stake. LaunchToFirstTurn waits for the hint that opens the player's
 * turn; tests then hand a side a roll of their choice through GetDiceInput, touch pops by number,
 * or let the driver play on. Loops over several cases forget the save after each round, so that
 * every round begins as a new player.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerData.h"
#include "game/data/PropData.h"
#include "game/flow/InGameController.h"
#include "game/minigames/dice/ArmBehaviour.h"
#include "game/minigames/dice/ItemPickerElement.h"
#include "game/minigames/dice/PopItDiceBotBehaviour.h"
#include "game/minigames/dice/PopItDiceController.h"
#include "game/minigames/dice/PopItDiceLevelBehaviour.h"
#include "game/minigames/dice/PopItDicePlayerBehaviour.h"
#include "game/minigames/popit/PopBehaviour.h"
#include "game/props/ResourcesController.h"
#include "game/trading/PropBehaviour.h"
#include "game/ui/panels/InGamePanel.h"
#include "play/PlayTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Side = PopItDiceController::Side;

constexpr char kWithPicker[] = R"({"popItDiceMinigameOpponentItemUI":true})";

class DiceDuelTest : public PlayTest {
protected:
    static PopItDiceLevelBehaviour& Level() { return *PopItDiceLevelBehaviour::Instance(); }
    static PopItDiceController& Duel() { return *PopItDiceController::Instance(); }
    // Numbers start at 1 and the list at 0. A number outside the board throws instead of touching
    // some other place.
    static Vec2 PlaceOf(int number) {
        return Driver::OnScreen(Level().DicePlayer().Pops().at(number - 1)->GetTransform().Position());
    }
    static Image& IconOf(const char* choice) {
        return *InGamePanel::Find().GetTransform().Find(choice)->Find("Icon")->GetObject().Get<Image>();
    }
    static std::vector<int> Pressed() {
        std::vector<int> numbers;
        for (const auto& pop : Level().DicePlayer().Pops()) {
            if (pop->IsClicked) numbers.push_back(pop->ButtonNo);
        }
        return numbers;
    }

    void LaunchToFirstTurn(const std::string& settings = "{}") {
        LaunchInLevel("PopItDice", settings);
        ASSERT_TRUE(driver->WaitUntil([&] { return Shows("Tap To Pop"); }));
    }

    /// Lets one side roll all of its board.
    void WinAs(DuelSide& winner) { winner.GetDiceInput(static_cast<int>(winner.Pops().size())); }
};

TEST_F(DiceDuelTest, OnlyAWinMovesOnToTheNextBoardAndNeitherEndChangesWhatIsOwned) {
    for (const bool wins : {true, false}) {
        SCOPED_TRACE(wins);
        LaunchToFirstTurn(R"({"metaGameEnabled":true,"petPopupEnabled":false})");
        // The detour through the room shows that a duel left during the player's turn can be taken
        // up again with the same hint.
        Press("Room");
        driver->Wait(3);
        Press("Continue");
        driver->Wait(2);
        ASSERT_TRUE(Shows("Tap To Pop")) << "back from the room";
        const auto counts = [] {
            std::map<Guid, int> counts;
            for (const InventoryItem& item : PlayerData::PlayerProps()) counts[item.Guid()] = item.Count;
            return counts;
        };
        const auto before = counts();
        // Empty until the level ends, which keeps a duel still running apart from a lost one.
        std::optional<bool> won;
        LevelBehaviour::Completed().Subscribe(Level(), [&](bool success) { won = success; });

        if (wins) {
            WinAs(Level().DicePlayer());
        } else {
            // The player's side is switched off so that it cannot act while the bot is handed a
            // roll that covers its whole board.
            Level().DicePlayer().SetEnabled(false);
            WinAs(Level().DiceBot());
        }
        ASSERT_TRUE(PlayUntil([&] { return won.has_value(); }));
        EXPECT_EQ(won, wins);
        EXPECT_EQ(counts(), before);
        EXPECT_EQ(PlayerData::LastDiceBoardIndex(), wins ? 1 : 0);
        EXPECT_EQ(PlayerData::PopItHandIndex(), wins ? 1 : 0);
        driver->Wait(1);
        for (const auto& stake : Duel().CurrentItems()) {
            // Negative z is the player's end of the table: every stake has to be there after a
            // win, and none after a loss.
            EXPECT_EQ(stake->GetTransform().Position().z < 0, wins) << "the stakes leave with the winner";
        }

        // The next level must be a duel as well. The first Play below finishes the one already
        // decided, and the second goes through a new one from its start.
        InGameController::Instance()->ForcedLevelName = "PopItDice";
        EXPECT_EQ(Play(1).at(0).won, wins);
        EXPECT_EQ(Play(1).at(0).name, "PopItDice") << "a whole duel, right after another";
        ForgetSave();
    }
}

TEST_F(DiceDuelTest, AGestureTakesUpToThreeLitNeighboursOfOneRow) {
    LaunchToFirstTurn();
    EXPECT_EQ(Duel().CurrentSide(), Side::Player);
    EXPECT_EQ(std::ssize(Level().DicePlayer().HighlightedPops()), Duel().CurrentRollResult());
    Level().DicePlayer().GetDiceInput(10);  // Two rows of five.

    // The drag passes five lit pops, but only the first three are taken. The tap on 5 comes while
    // the hand is still busy with them.
    driver->Drag(PlaceOf(1), PlaceOf(5), 0.3f);
    driver->Tap(PlaceOf(5));
    driver->Wait(1);
    EXPECT_THAT(Pressed(), ElementsAre(1, 2, 3)) << "a release is ignored while the hand presses";
    EXPECT_EQ(driver->Panel(), "InGamePanel");

    // Pop 5, chosen by the ignored tap, is pressed now. Pop 6 would be its neighbour by number,
    // but it begins the second row.
    driver->Tap(PlaceOf(6));
    driver->Wait(1);
    EXPECT_THAT(Pressed(), ElementsAre(1, 2, 3, 5)) << "its choice is kept, and does not grow into the next row";

    // Pop 26 is not lit, so the touch goes to the nearest lit pop that is still up, which is 6.
    driver->Tap(PlaceOf(26));
    driver->Wait(1);
    EXPECT_THAT(Pressed(), ElementsAre(1, 2, 3, 5, 6)) << "a miss gets the nearest";

    driver->Drag(PlaceOf(26), PlaceOf(27), 0.2f);
    driver->Wait(1);
    EXPECT_THAT(Pressed(), ElementsAre(1, 2, 3, 5, 6, 7, 8, 9)) << "and after a drag two more";
    EXPECT_EQ(Duel().CurrentSide(), Side::Player);

    // 4 and 10 are the last two of the ten. Once both are down the roll is used up and the turn
    // passes.
    driver->Tap(PlaceOf(4));
    driver->Wait(1);
    driver->Tap(PlaceOf(10));
    driver->Wait(1);
    EXPECT_EQ(Duel().CurrentSide(), Side::Opponent);
}

TEST_F(DiceDuelTest, BothSidesStakeSomethingWhetherThePlayerOwnsAllOrNothing) {
    for (const bool ownsAll : {true, false}) {
        LaunchToFirstTurn();
        // Cleared in both rounds, so that the first holds exactly one of every prop and the second
        // holds nothing at all.
        PlayerData::PlayerProps().Clear();
        for (const PropTemplate& prop : ResourcesController::Instance()->GetAllProps()) {
            if (ownsAll) PlayerData::PlayerProps().Add({prop.Data().ID(), 1, UnlockType::Unlocked});
        }
        Duel().GetItems(*Level().DicePlayer().Arm, Guid());
        Duel().GetItems(*Level().DiceBot().Arm, Guid());
        // The opening of the duel has already laid down one stake for each side, and the two calls
        // add one more each.
        EXPECT_EQ(Duel().CurrentItems().size(), 4u);
        ForgetSave();
    }
}

TEST_F(DiceDuelTest, HiddenAtAnyMomentItTakesNoInputAndGoesOnAfterwards) {
    LaunchInLevel("PopItDice");
    GameObject& level = Level().GetObject();
    const auto hideForAWhile = [&] {
        level.Suspend();
        const auto before = Pressed();
        // The hint is compared with its state at the moment of hiding, because the level may be
        // hidden with or without it.
        const bool hadHint = Shows("Tap To Pop");
        driver->Wait(3);
        EXPECT_EQ(Shows("Tap To Pop"), hadHint);
        driver->Tap(PlaceOf(1));
        driver->Wait(1);
        EXPECT_EQ(Pressed(), before);
        level.SetActive(true);
    };
    bool over = false;
    LevelBehaviour::LevelEndStarted().Subscribe(level, [&] { over = true; });
    // Stretches of 0.7 seconds between the visits let the hiding fall on many different moments of
    // the duel. The limit of 200 ends the test if the duel never does.
    for (int visit = 0; visit < 200 && !over; ++visit) {
        hideForAWhile();
        PlayUntil([&] { return over; }, Offers::Decline, 0.7f);
    }
    EXPECT_TRUE(over);
}

TEST_F(DiceDuelTest, AVisitBeforeTheFirstRollBringsBackNoHintOfTheLevelBefore) {
    for (const auto& [enter, leave] : {std::pair{"TryFidgets", "Back"}, {"Room", "Continue"}}) {
        SCOPED_TRACE(enter);
        // The order of levels holds nothing but the duel, so another one begins right after the
        // first is won or lost, and the detour starts before anyone has rolled in it.
        Launch(R"({"levelOrderType2Enabled":true,"levelOrderType2Order":"PopItDice","metaGameEnabled":true,
                   "petPopupEnabled":false})");
        Play(1);
        Press(enter);
        driver->Wait(5);
        ASSERT_NE(driver->Panel(), "MainMenuPanel");
        Press(leave);
        driver->Wait(6);
        EXPECT_TRUE(Shows("Tap To Pop"));
        Press("Pop");
        driver->Wait(1);
        EXPECT_EQ(driver->Panel(), "InGamePanel");
        EXPECT_EQ(Play(1).at(0).name, "PopItDice");
        ForgetSave();
    }
}

TEST_F(DiceDuelTest, WithThePickerTheDuelWaitsForTheRivalsStakeToBeChosen) {
    const struct {
        const char* button;
        int price;
    } choices[] = {{"PickFree", 0}, {"PickForCoins", 100}, {"PickForVideo", 0}};
    for (const auto& [button, price] : choices) {
        SCOPED_TRACE(button);
        // The balance is exactly the price of the paid choice, which must be enough and leave 0.
        LaunchInLevel("PopItDice", kWithPicker, [] { PlayerData::SetCurrencyAmount(100); });
        driver->Wait(8);
        // Only the player's stake lies on the table, and no pop is lit until the rival's has been
        // chosen.
        ASSERT_EQ(Duel().CurrentItems().size(), 1u);
        EXPECT_THAT(Level().DicePlayer().HighlightedPops(), IsEmpty());

        // Read before the press, because the picker goes away with the choice. The rival's stake
        // must then show this very sprite.
        const SpritePtr offered = IconOf(button).Sprite();
        Press(button);
        ASSERT_TRUE(driver->WaitUntil([&] { return Shows("Tap To Pop"); }));
        EXPECT_EQ(Duel().CurrentItems().at(1)->Data().Sprite(), offered);
        EXPECT_EQ(PlayerData::CurrencyAmount(), 100 - price);
        EXPECT_FALSE(driver->FindTarget("PickFree"));
        ForgetSave();
    }
}

TEST_F(DiceDuelTest, APickerThatOpensOnTheWayToTheSandboxIsThereOnReturning) {
    LaunchInLevel("PopItDice", kWithPicker);
    const Transform& hand = Level().DicePlayer().Arm->GetTransform();
    // The stake has landed once it has no target, and the wait below lets the hand come back to
    // its place. The picker is about to open at that point, so leaving now makes it open during
    // the visit.
    ASSERT_TRUE(driver->WaitUntil([&] { return !Duel().CurrentItems().empty() && !Duel().CurrentItems()[0]->Target; }));
    driver->WaitUntil([&] { return glm::distance(hand.Position(), Level().PlayerPlayPoint().Position()) < 0.1f; });
    ASSERT_TRUE(driver->Tap("TryFidgets"));
    driver->Wait(3);
    // Its own active flag is checked, since the picker need not be visible while the sandbox is in
    // front.
    ASSERT_TRUE(InGamePanel::Find().Elements().itemPicker->GetObject().IsActiveSelf());
    Press("Back");
    driver->Wait(3);
    EXPECT_TRUE(driver->FindTarget("PickFree"));
}

TEST_F(DiceDuelTest, AChoiceThatIsTooDearIsDimmedByTheSameAmountAtEveryOpening) {
    LaunchInLevel("PopItDice", kWithPicker, [] { PlayerData::SetCurrencyAmount(99); });
    driver->Wait(4);
    ItemPickerElement& picker = *InGamePanel::Find().Elements().itemPicker;
    const GameObject& card = picker.GetTransform().Find("PickForCoins")->GetObject();
    // The second 99 catches dimming that builds on an already dimmed colour: 0.75 times 0.75 would
    // give 0.5625. The 100 then checks that full opacity returns.
    for (const int coins : {99, 99, 100}) {
        picker.CloseItemPicker();
        PlayerData::SetCurrencyAmount(coins);
        picker.OpenItemPicker(*Level().DiceBot().Arm);
        EXPECT_EQ(card.Get<Button>()->IsInteractable(), coins == 100);
        EXPECT_EQ(IconOf("PickForCoins").GetColor().a, coins == 100 ? 1 : 0.75f);
    }
    // Opening and closing the picker by hand must leave a duel that can still be played to its
    // end.
    EXPECT_EQ(Play(1).at(0).name, "PopItDice");
}

}  // namespace
