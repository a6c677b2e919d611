/*
 * Plays the sorting level through a driver that stands for the player's finger, and checks how
 * items are picked up, carried, dropped and judged, and that the level can be won. Begin has to
 * run first, because it fills job, through which the helpers and tests reach the trays, the items
 * and the pipe. Some tests steer with the finger alone, while others put the pipe or an item in
 * place directly, so that a single rule decides the result.
 */
#include "app/bot/Moves.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/minigames/sort/ItemCheckerBehaviour.h"
#include "game/minigames/sort/SortContainerJobBehaviour.h"
#include "game/minigames/sort/VacuumToolBehaviour.h"
#include "game/minigames/sort/VacuumableItemBehaviour.h"
#include "play/PlayTest.h"

namespace {

using enum ItemSelectionType;

class SortLevelTest : public PlayTest {
protected:
    void Begin(int playCount = 0) {
        LaunchInLevel("FidgetSort", "{}", [=] { PlayerData::SetSortPlayCount(playCount); });
        driver->Wait(3);
        job = Scene::Find<SortContainerJobBehaviour>();
    }

    Vec3 Tray(ItemSelectionType type) const { return job->Area(type).GetTransform().Position(); }
    int Carried() const { return job->Vacuum().VacuumedItemCount(); }

    /// Of that colour, in the other colour's tray.
    std::vector<Ref<VacuumableItemBehaviour>> Strays(ItemSelectionType type) const {
        auto items = job->VacuumableItems();
        std::erase_if(items, [=](const auto& item) { return item->Type() != type || item->InCorrectArea(); });
        return items;
    }

    /// Leaves the finger down.
    void SweepEverything() {
        driver->Down(kScreenSize / 2.0f);
        // Reads each position just before steering there, so an item pushed aside in the meantime
        // is still passed over.
        for (const auto& item : job->VacuumableItems()) {
            SteerPipe(*driver, item->GetTransform().Position());
            driver->Wait(0.1f);
        }
    }

    Ref<SortContainerJobBehaviour> job;
};

TEST_F(SortLevelTest, EveryPairOfShapesCanBeWonAndTheNextFollows) {
    for (const int playCount : {0, 1, 2}) {
        // The counts 0, 1 and 2 run with seeds 10, 11 and 12, and a win must store the count plus
        // one.
        options.seed = 10 + playCount;
        Begin(playCount);
        EXPECT_TRUE(Shows("Drag to Sort"));
        EXPECT_TRUE(Play(1).at(0).won);
        EXPECT_EQ(PlayerData::SortPlayCount(), playCount + 1);
    }
}

TEST_F(SortLevelTest, ThePipeTakesOnlyStraysOfTheSelectedColourAndDropsOnlyOverOneTray) {
    Begin();
    // Taken before anything moves, because the sweep is measured against this list later.
    const auto strays = Strays(Second);
    job->Vacuum().GetTransform().SetPosition(Strays(First).at(0)->GetTransform().Position() + 0.6f * kUp);
    driver->Wait(0.5f);
    EXPECT_EQ(Carried(), 0) << "before the first press";

    Press("Red");
    SweepEverything();
    // The sweep passes over every item, so this also fails if an item of the other type, or one
    // already in its own tray, is picked up. The order of pickup does not matter.
    EXPECT_THAT(job->Vacuum().VacuumedItems(), testing::UnorderedElementsAreArray(strays));

    SteerPipe(*driver, (Tray(First) + Tray(Second)) / 2.0f);
    driver->Up();
    driver->Wait(2);
    EXPECT_EQ(Carried(), std::ssize(strays)) << "over the divider";

    driver->Down(kScreenSize / 2.0f);
    SteerPipe(*driver, Tray(Second));
    driver->Up();
    // Moves the finger away within 0.02 seconds of the release, so that the drop is cut short.
    // Some items must have fallen and some must remain, which needs at least two strays.
    driver->Drag(kScreenSize / 2.0f, {kScreenSize.x / 2, 0}, 0.02f);
    driver->Wait(2);
    EXPECT_THAT(Carried(), testing::AllOf(testing::Gt(0), testing::Lt(std::ssize(strays)))) << "dragged off mid-drop";
}

TEST_F(SortLevelTest, ItemsDroppedBeforeTheyReachThePipeStillLandInItsTray) {
    Begin();
    const auto stray = Strays(First).at(0);
    driver->Down(kScreenSize / 2.0f);
    job->Vacuum().HandleVacuum(*stray);
    // Puts the item far from the pipe after it has been taken, so that the finger lifts while it
    // is still on its way.
    stray->GetTransform().SetPosition({6, 1, 0});
    SteerPipe(*driver, Tray(First));
    driver->Up();
    driver->Wait(4);
    EXPECT_TRUE(job->Area(First).Holds(*stray));
}

TEST_F(SortLevelTest, AnItemIsJudgedByTheAreasThatStillHoldIt) {
    Begin();
    const auto item = Strays(First).at(0);
    // Without this, gravity and collisions could move the item during the wait, and the answer
    // would no longer be about the chosen place.
    item->GetObject().Get<Rigidbody>()->SetKinematic(true);
    const auto isInPlaceAt = [&](Vec3 place) {
        item->GetTransform().SetPosition(place + 0.5f * kUp);
        driver->Wait(0.1f);
        return item->InCorrectArea();
    };
    const Vec3 between = (Tray(First) + Tray(Second)) / 2.0f;
    EXPECT_FALSE(isInPlaceAt(between));
    EXPECT_TRUE(isInPlaceAt(Tray(First))) << "the last thing it did was to leave the red area";
    EXPECT_FALSE(isInPlaceAt(between));
    EXPECT_FALSE(isInPlaceAt(Tray(Second))) << "the last thing it did was to leave the green area";
    // This time the item comes straight from the other tray, with no stop between the two.
    EXPECT_TRUE(isInPlaceAt(Tray(First)));
    // With the half unit added above, the item hangs 3.5 units over its own tray, which is too
    // high to count as inside.
    EXPECT_FALSE(isInPlaceAt(Tray(First) + 3.0f * kUp));
}

TEST_F(SortLevelTest, HiddenItIgnoresTheFingerAndShownItGoesOn) {
    Begin();
    GameObject& level = InGameController::Instance()->CurrentLevel()->GetObject();
    const Vec3 pipe = job->Vacuum().GetTransform().Position();
    level.Suspend();
    driver->Drag({540, 900}, {800, 700}, 0.3f);
    level.SetActive(true);
    EXPECT_FALSE(job->FirstPress());
    // Compares for equality rather than within a tolerance, so even a slight move made while
    // hidden would fail.
    EXPECT_EQ(job->Vacuum().GetTransform().Position(), pipe);
    EXPECT_TRUE(Play(1).at(0).won);
}

}  // namespace
