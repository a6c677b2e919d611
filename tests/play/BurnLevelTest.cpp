#include "game/flow/InGameController.h"
#include "game/minigames/burn/BurnableItemBehaviour.h"
#include "game/minigames/burn/PickObjectBehaviour.h"
#include "play/PlayTest.h"

namespace {

class BurnLevelTest : public PlayTest {
protected:
    void SetUp() override {
        LaunchInLevel("FidgetBurn");
        core = Scene::Find<PickObjectBehaviour>();
    }

    /// Waits until such a toy passes the middle of the screen, and taps it.
    Ref<BurnableItemBehaviour> TapNext(bool broken) {
        Ref<BurnableItemBehaviour> next;
        const auto place = [](const auto& item) { return Driver::OnScreen(item->GetTransform().Position()); };
        driver->WaitUntil([&] {
            for (const auto& item : core->WeedsInScene()) {
                if (item && item->IsIdle() && item->IsBroken() == broken && std::abs(place(item).x - 540) < 50)
                    next = item;
            }
            return static_cast<bool>(next);
        });
        driver->Tap(place(next));
        return next;
    }

    Ref<PickObjectBehaviour> core;
};

TEST_F(BurnLevelTest, OnlyBrokenToysCountAndTheTenthWins) {
    driver->Tap(Vec2(540, 1200));
    driver->Wait(0.2f);
    EXPECT_TRUE(Shows("Tap to Burn")) << "only a tap on a toy ends the hint";

    const auto whole = TapNext(false);
    driver->Wait(2);
    EXPECT_FALSE(whole);
    EXPECT_FALSE(Shows("Tap to Burn"));
    EXPECT_TRUE(Shows("0/10"));

    for (int burned = 1; burned < 10; ++burned) {
        TapNext(true);
        driver->Wait(1.1f);
        EXPECT_TRUE(Shows(std::to_string(burned) + "/10"));
    }
    TapNext(true);
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Panel() == "GameOverPanel"; }, 4));
    EXPECT_TRUE(Play(1).at(0).won);
}

TEST_F(BurnLevelTest, ToysThatNobodyTapsRideOffAndVanish) {
    driver->Wait(60);
    EXPECT_THAT(Scene::FindAll<BurnableItemBehaviour>().size(), testing::AllOf(testing::Ge(3u), testing::Le(6u)));
    EXPECT_EQ(core->BurnedWeed(), 0);
}

TEST_F(BurnLevelTest, HiddenWhileAToyBurnsItCountsThatOnceAndSpawnsAgain) {
    TapNext(true);
    ASSERT_TRUE(driver->WaitUntil([&] { return core->BurnedWeed() == 1; }));
    GameObject& level = InGameController::Instance()->CurrentLevel()->GetObject();
    level.Suspend();
    driver->Wait(5);
    level.SetActive(true);
    driver->Wait(1);
    EXPECT_EQ(core->BurnedWeed(), 1);
    EXPECT_TRUE(Play(1).at(0).won);
}

}  // namespace
