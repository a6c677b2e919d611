/*
 * Exercises the room that the player furnishes between levels: buying upgrades with coins or a
 * video, the pet offer, the way in and out, and the life of the room itself. Tests mostly start
 * through `LaunchInRoom` and move with the `Continue` and `Room` buttons. They judge the result by
 * the stored upgrade levels and coins, and by which objects below the room are active. The room
 * object outlives its being hidden, so it can be inspected during a level too.
 */
#include "engine/core/Strings.h"
#include "engine/visuals/Animator.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/data/PlayerData.h"
#include "game/effects/ParticleBehaviour.h"
#include "game/flow/InGameController.h"
#include "game/meta/room/MetaGameBehaviour.h"
#include "game/meta/room/PhoneBoxBehaviour.h"
#include "game/meta/room/SittingCharacterAnimationBehaviour.h"
#include "game/meta/upgrades/UpgradeController.h"
#include "game/ui/tutorials/TutorialController.h"
#include "play/PlayTest.h"

namespace {

// Pet offers and mini games are off, so no popup covers the room and the levels that follow are
// trades.
constexpr char kNoPets[] = R"({"metaGameEnabled":true,"petPopupEnabled":false,"miniGameEnabled":false})";

class RoomTest : public PlayTest {
protected:
    // Has to return void, because `ASSERT_EQ` leaves the function without a value.
    void LaunchInRoom(int coins, const std::string& settings = kNoPets) {
        LaunchInLevel("Trade", settings, [=] { PlayerData::SetCurrencyAmount(coins); });
        driver->Wait(1);
        ASSERT_EQ(driver->Panel(), "MetaGamePanel");
    }

    // Inactive objects are searched as well, or the room could not be found while it is switched
    // off.
    static GameObject& Room() { return Scene::Find<MetaGameBehaviour>(Search::IncludeInactive)->GetObject(); }
    static bool IsShown(std::string_view name) {
        // Asks about the whole chain of parents, so a child that is itself active counts as hidden
        // once the room around it is. The name must exist below the room, since the result of
        // `Find` is used unchecked.
        return Room().GetTransform().Find(name)->GetObject().IsActiveInHierarchy();
    }

    /// What is on show. Wallpapers and floorings are told apart by the size of their pattern.
    static std::vector<std::string> Look() {
        std::vector<std::string> look;
        for (const auto& renderer : Room().GetAllInChildren<MeshRenderer>()) {
            look.push_back(renderer->GetObject().Name() + ToText(renderer->GetMaterial().textureScale.x));
        }
        return look;
    }

    static int SpectatorsIn(std::string_view state) {
        return std::ranges::count_if(Scene::FindAll<SittingCharacterAnimationBehaviour>(), [&](const auto& spectator) {
            // The lambda's parameter is `auto`, so `template` is needed for the compiler to read
            // `Get<Animator>` as a template call.
            return spectator->GetObject().template Get<Animator>()->IsInState(state);
        });
    }
};

TEST_F(RoomTest, ANewPlayerMeetsTheRoomAfterTheTutorialAndKeepsWhatTheyGotThere) {
    Launch();
    EXPECT_FALSE(IsShown("Environment"));
    Play(1);
    EXPECT_EQ(driver->Panel(), "MetaGamePanel");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Popup() == "PetPopup"; }));
    EXPECT_FALSE(IsShown("Dog"));
    Press("Accept");
    Press("UpgradeWalls");
    EXPECT_TRUE(IsShown("Dog"));
    Press("Continue");
    EXPECT_TRUE(Play(1).front().won);
    EXPECT_NE(driver->Panel(), "MetaGamePanel") << "only a run's first level opens in the room";

    Restart();
    // The restart may open in the room or on the main menu; both lead to the same checks.
    if (driver->Panel() != "MetaGamePanel") Press("Room");
    driver->Wait(2);
    EXPECT_EQ(driver->Popup(), "");
    EXPECT_TRUE(IsShown("Dog"));
    EXPECT_TRUE(IsShown("picture_duck"));
}

// The first wall upgrade costs 194, exactly what the player has, so 0 is left and all three
// buttons turn to `Free`. With 100 coins the floor is still too dear and a video pays: skipped, it
// leaves the level at 1; watched to its end, it raises it to 2 and the 100 coins stay.
TEST_F(RoomTest, CoinsPayWhileTheySufficeAndThenAVideoDoes) {
    LaunchInRoom(194);
    EXPECT_FALSE(Shows("Free"));
    Press("UpgradeWalls");
    driver->Wait(0.3f);
    EXPECT_EQ(PlayerData::WallUpgradeLevel(), 2);
    EXPECT_EQ(PlayerData::CurrencyAmount(), 0);
    EXPECT_EQ(std::ranges::count(driver->Texts(), "Free"), 3);
    EXPECT_EQ(SpectatorsIn("Clap"), 2);

    PlayerData::SetCurrencyAmount(100);
    Press("UpgradeFloor");
    Press("Skip");
    driver->Wait(2);
    EXPECT_EQ(PlayerData::GroundUpgradeLevel(), 1);
    Press("UpgradeFloor");
    driver->Wait(5);
    EXPECT_EQ(PlayerData::GroundUpgradeLevel(), 2);
    EXPECT_EQ(PlayerData::CurrencyAmount(), 100);
}

// 1000 coins would cover the 194 of a first upgrade, so it is the missing connection alone that
// stops it. Leaving and coming back between the two presses must not let the purchase through
// either.
TEST_F(RoomTest, NothingIsBoughtWithoutAConnection) {
    LaunchInRoom(1000);
    driver->SetOnline(false);
    driver->Wait(1.5f);
    Press("UpgradeDecor");
    Press("Continue");
    Press("Room");
    Press("UpgradeDecor");
    driver->Wait(0.5f);
    EXPECT_EQ(driver->Overlay(), "NoInternetOverlay");
    EXPECT_EQ(PlayerData::InteriorUpgradeLevel(), 1);
    EXPECT_EQ(PlayerData::CurrencyAmount(), 1000);
}

TEST_F(RoomTest, EveryLevelChangesTheRoomAndARestartRebuildsTheLast) {
    LaunchInRoom(10'000);
    std::vector<std::string> look = Look();
    for (const char* button : {"UpgradeWalls", "UpgradeDecor", "UpgradeFloor"}) {
        for (int level = 2; level <= 6; ++level) {
            Press(button);
            driver->Wait(0.5f);
            EXPECT_NE(Look(), look) << button << level;
            // Moves the yardstick on, so each level is compared with the one just before it and
            // not with the bare room.
            look = Look();
        }
        EXPECT_FALSE(driver->FindTarget(button));
    }
    // One full set costs 194 + 301 + 405 + 508 + 610 = 2018, three cost 6054, and 3946 coins
    // remain.
    EXPECT_EQ(PlayerData::CurrencyAmount(), 10'000 - 3 * (194 + 301 + 405 + 508 + 610));

    Restart();
    driver->Wait(1);
    EXPECT_EQ(Look(), look);
    EXPECT_FALSE(driver->FindTarget("UpgradeWalls"));
}

TEST_F(RoomTest, ADeclinedPetIsOfferedAgainAtTheRemoteInterval) {
    LaunchInRoom(0, R"({"metaGameEnabled":true,"petPopUpShowInterval":2})");
    std::vector<int> offers;
    for (int entry = 1; entry <= 7; ++entry) {
        driver->Wait(1);
        if (driver->Popup() == "PetPopup") {
            offers.push_back(entry);
            Press("Decline");
        }
        Press("Continue");
        Press("Room");
    }
    // An interval of 2 means two visits without an offer after each refusal: 2 and 3 are skipped,
    // then 5 and 6.
    EXPECT_THAT(offers, testing::ElementsAre(1, 4, 7));
    EXPECT_EQ(PlayerData::PlayerPets().Count(), 0);
}

TEST_F(RoomTest, TheRoomStaysInSightDuringTheBlendAndForAPlayerWhoTurnsBackInIt) {
    LaunchInRoom(0);
    Press("Continue");
    Press("Room");
    Press("Continue");
    // Short enough to land inside the camera blend, when the room must still be visible and the
    // table not yet.
    driver->Wait(0.2f);
    EXPECT_TRUE(IsShown("Environment"));
    EXPECT_FALSE(IsShown("Visual table"));
    ASSERT_TRUE(driver->Tap("Room"));
    // Long enough for the interrupted departure to have run out. Had it not been cancelled, it
    // would hide the room now, under a player who has come back.
    driver->Wait(2);
    EXPECT_TRUE(IsShown("Environment"));

    Press("Continue");
    driver->Wait(2);
    EXPECT_FALSE(IsShown("Environment"));
}

TEST_F(RoomTest, TheRoomLivesByItself) {
    LaunchInRoom(0);
    bool boxOpened = false;
    Scene::Find<PhoneBoxBehaviour>()->Opened.Subscribe(Owner::Run(), [&] { boxOpened = true; });
    // There are two spectators in all. One must leave `Idle` and both must then be found in it
    // again, so a fidget that looped would fail the second wait.
    EXPECT_TRUE(driver->WaitUntil([] { return SpectatorsIn("Idle") < 2; }));
    EXPECT_TRUE(driver->WaitUntil([] { return SpectatorsIn("Idle") == 2; })) << "a fidget plays only once";
    EXPECT_TRUE(driver->WaitUntil([&] { return boxOpened; }));
}

// Twelve puffs are played, six at a time. The first six overlap and need an object each; after
// four seconds they are free again and serve the second round, so the pool ends at 6 and not at
// 12, with none left active.
TEST_F(RoomTest, TheParticlePoolGrowsOnlyWhenItRunsOut) {
    LaunchInRoom(0);
    for (int round = 0; round < 2; ++round) {
        for (int puff = 0; puff < 6; ++puff) Scene::Find<UpgradeController>()->Particles().PlayParticle(Vec3(0));
        driver->Wait(4);
    }
    EXPECT_EQ(Room().GetAllInChildren<ParticleBehaviour>(Search::IncludeInactive).size(), 6u);
    EXPECT_TRUE(Room().GetAllInChildren<ParticleBehaviour>().empty());
}

TEST_F(RoomTest, SwitchedOffItLeavesOnlyThePlainGround) {
    LaunchInLevel("Trade", R"({"metaGameEnabled":false})");
    EXPECT_EQ(driver->Panel(), "MainMenuPanel");
    EXPECT_FALSE(driver->FindTarget("Room"));
    EXPECT_FALSE(Room().IsActiveSelf());
    EXPECT_TRUE(InGameController::Instance()->CurrentLevel()->GetTransform().Find("Mat")->GetObject().IsActiveSelf());
}

TEST_F(RoomTest, ALevelThatEndsAsThePlayerLeavesItStillShowsItsResultAndTakesItsHintAlong) {
    for (const auto& [entrance, exit] : {std::pair("Room", "Continue"), {"TryFidgets", "Back"}}) {
        for (const bool endsFirst : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, ends first: {}", entrance, endsFirst));
            // Every combination starts from an empty save, so the result of one does not shift the
            // level of the next.
            ForgetSave();
            LaunchInRoom(0);
            Press("Continue");
            driver->Wait(2);
            const auto level = InGameController::Instance()->CurrentLevel();
            // The ending is due half a second after the tap below, so it falls while the player is
            // on the way out. In this order the result has to appear without the exit being
            // pressed.
            if (endsFirst) level->Complete(true, 0.5f);
            ASSERT_TRUE(driver->Tap(entrance));
            if (!endsFirst) {
                driver->Wait(1);
                level->Complete(true, 0);
                // The level is over but the player stays away for a while; the result must be
                // there after the return.
                driver->Wait(8);
                Press(exit);
            }
            EXPECT_TRUE(driver->WaitUntil([&] { return driver->FindTarget("Decline").has_value(); })) << "no result";
            EXPECT_FALSE(TutorialController::Instance()->IsTutorialActive());
            Play(2);
        }
    }
}

// Inherits the room helpers and adds the level's name as the parameter.
class RoomVisitTest : public RoomTest, public testing::WithParamInterface<const char*> {};

TEST_P(RoomVisitTest, TheLevelWaitsWithItsHintAndCanBeWonAfterwards) {
    LaunchInLevel(GetParam(), kNoPets);
    // Some launches may open in the room; this brings them all to the level first.
    if (driver->Panel() == "MetaGamePanel") Press("Continue");
    Press("Room");
    driver->Wait(3);
    EXPECT_EQ(driver->Panel(), "MetaGamePanel");
    EXPECT_FALSE(TutorialController::Instance()->IsTutorialActive());
    EXPECT_FALSE(driver->FindTarget("Toy")) << "the tray is put away";

    Press("Continue");
    driver->Wait(1.5f);
    EXPECT_EQ(driver->Panel(), "MainMenuPanel");
    EXPECT_TRUE(TutorialController::Instance()->IsTutorialActive());
    EXPECT_TRUE(Play(1).front().won);
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomVisitTest,
                         testing::Values("Trade", "PopIt", "MegaPopIt", "FidgetSort", "FidgetBurn", "FidgetMatch",
                                         "FidgetCleaning", "FidgetTrim", "Grating", "Soap"),
                         [](const auto& level) { return level.param; });

}  // namespace
