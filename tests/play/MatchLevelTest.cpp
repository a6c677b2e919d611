/*
 * Plays the matching level with a simulated finger and checks the toys' states and places and what
 * the box holds. Begin has to come first, because it launches the level and finds the controller
 * that the other helpers read. Carry leaves the finger down, while PutInBox goes on to lift it, so
 * the choice between them decides whether a toy is still held.
 */
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/minigames/match/MatchBoxBehaviour.h"
#include "game/minigames/match/MatchFidgetController.h"
#include "game/minigames/match/SelectibleItemBehaviour.h"
#include "play/PlayTest.h"

namespace {

using State = SelectibleItemBehaviour::State;

class MatchLevelTest : public PlayTest {
protected:
    // The set is stored while the save is loaded but the level is not, so the level starts with
    // it.
    void Begin(int set = 0) {
        LaunchInLevel("FidgetMatch", "{}", [=] { PlayerData::SetMatchFidgetLevelIndex(set); });
        driver->Wait(2);
        match = Scene::Find<MatchFidgetController>();
    }

    /// Toys 0 and 1 are twins, and so on.
    SelectibleItemBehaviour& Toy(int index) const { return *match->SpawnedItems().at(index); }
    Vec3 Position(int toy) const { return Toy(toy).GetTransform().Position(); }

    void Carry(int toy, Vec2 to) {
        driver->Down(Driver::OnScreen(Position(toy)));
        driver->Glide(to, 0.3f);
        driver->Wait(0.2f);
    }

    void PutInBox(int toy) {
        Carry(toy, Driver::OnScreen(match->MatchBox().GetTransform().Position() + kUp));
        driver->Up();
    }

    Ref<MatchFidgetController> match;
};

TEST_F(MatchLevelTest, EverySetCanBeWonAndTheNextFollows) {
    for (const int set : {0, 1, 2, 3}) {
        // A fixed seed for each set, 10 to 13, keeps the runs repeatable.
        options.seed = 10 + set;
        Begin(set);
        EXPECT_TRUE(Shows("Drag to Match"));
        EXPECT_TRUE(Play(1).at(0).won);
        EXPECT_EQ(PlayerData::MatchFidgetLevelIndex(), set + 1);
    }
}

TEST_F(MatchLevelTest, TheBoxThrowsBackAStrangerAndCollectsATwin) {
    Begin();
    PutInBox(0);
    PutInBox(2);
    EXPECT_TRUE(driver->WaitUntil([&] { return Toy(2).SelfState() == State::Idle; }, 6));
    EXPECT_GT(Position(2).z, match->MatchBox().GetTransform().Position().z + 1);
    // Throwing back the stranger must not push out the toy that was there first.
    EXPECT_EQ(match->Sides().left, &Toy(0));

    PutInBox(1);
    // Pressed right after the twin went in and before the wait, so the pair is still being
    // collected.
    driver->Down(Driver::OnScreen(Position(4)));
    EXPECT_EQ(Toy(4).SelfState(), State::Idle) << "pressed during the collection";
    driver->Wait(1.5f);
    EXPECT_FALSE(Toy(0).GetObject().IsActiveSelf());
    EXPECT_FALSE(Toy(1).GetObject().IsActiveSelf());
    EXPECT_FALSE(match->Sides().left);
}

TEST_F(MatchLevelTest, AToyTappedInItsSlotOrCarriedOffTheScreenIsLetGo) {
    Begin();
    PutInBox(0);
    driver->Wait(0.5f);
    driver->Tap(Driver::OnScreen(Position(0)));
    EXPECT_FALSE(match->Sides().left);
    EXPECT_EQ(Toy(0).SelfState(), State::Idle);

    // The finger is not lifted here, so the toy has to be let go by its position alone and then
    // come back into the game area.
    for (const Vec2& edge : {Vec2(10, 1300), Vec2(1070, 1300)}) {
        Carry(2, edge);
        EXPECT_EQ(Toy(2).SelfState(), State::Idle) << "with the finger still down";
        driver->Wait(2);
        EXPECT_TRUE(match->InsideGameArea(Position(2)));
    }
}

TEST_F(MatchLevelTest, AToyCaughtWhileItIsThrownBackStaysInTheHand) {
    Begin();
    PutInBox(0);
    PutInBox(2);
    // Short enough that the toy is still on its way back when the finger catches it.
    driver->Wait(0.05f);
    Carry(2, {540, 1100});
    driver->Wait(1);
    EXPECT_EQ(Toy(2).SelfState(), State::Moving);
}

TEST_F(MatchLevelTest, HiddenItIgnoresTheFingerAndShownItGoesOn) {
    Begin();
    PutInBox(0);
    PutInBox(1);
    GameObject& level = InGameController::Instance()->CurrentLevel()->GetObject();
    level.Suspend();
    // The same gesture as before, now on a suspended level, where it must leave the toy idle.
    PutInBox(2);
    driver->Wait(2);
    level.SetActive(true);
    EXPECT_EQ(Toy(2).SelfState(), State::Idle);
    EXPECT_TRUE(Play(1).at(0).won);
}

}  // namespace
