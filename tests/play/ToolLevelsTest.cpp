#include "engine/visuals/MeshRenderer.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/minigames/cleaning/FidgetBehaviour.h"
#include "game/minigames/cleaning/FidgetCleaningLevelBehaviour.h"
#include "game/minigames/grating/FidgetGratingLevelBehaviour.h"
#include "game/minigames/trim/ScissorsTool.h"
#include "game/minigames/trim/WeedPlantBehaviour.h"
#include "play/PlayTest.h"

namespace {

class ToolLevelsTest : public PlayTest {
protected:
    void Scribble() {
        driver->Down({540, 700});
        for (int frame = 0; frame < 60; ++frame) driver->Move({540 + 200 * std::sin(frame * 0.3f), 700 + 5 * frame});
        driver->Up();
    }

    /// Rises as the level is played.
    static float Progress() {
        if (const auto plant = Scene::Find<WeedPlantBehaviour>(Search::IncludeInactive))
            return -std::ssize(plant->Weeds());
        if (const auto toy = Scene::Find<FidgetBehaviour>(Search::IncludeInactive)) return toy->Progress();
        return Scene::Find<FidgetGratingLevelBehaviour>(Search::IncludeInactive)->Progress();
    }
};

TEST_F(ToolLevelsTest, EachIgnoresInputWhileHiddenAndIsThenWon) {
    for (const char* name : {"FidgetCleaning", "FidgetTrim", "Grating"}) {
        SCOPED_TRACE(name);
        LaunchInLevel(name);
        Scribble();
        const float progress = Progress();
        GameObject& level = InGameController::Instance()->CurrentLevel()->GetObject();
        level.Suspend();
        Scribble();
        level.SetActive(true);
        driver->Wait(0.5f);
        EXPECT_EQ(Progress(), progress);

        const Bot::Result result = Play(1).front();
        EXPECT_EQ(result.name, name);
        EXPECT_TRUE(result.won);
    }
    EXPECT_EQ(PlayerData::GratingPlayCount(), 1);
}

TEST_F(ToolLevelsTest, OnlyDirtOnTheToyCounts) {
    LaunchInLevel("FidgetCleaning");
    FidgetBehaviour& toy = *Scene::Find<FidgetBehaviour>();
    toy.Wash({5, 5, 0}, 1);
    EXPECT_EQ(toy.Dirt().Ratio(), 1);
    toy.Wash(Vec3(0), 0.5f);
    const float ratio = toy.Dirt().Ratio();
    EXPECT_LT(ratio, 1);
    toy.Wash(Vec3(0), 0.3f);
    EXPECT_EQ(toy.Dirt().Ratio(), ratio);
    toy.Wash(Vec3(0), 10);
    EXPECT_EQ(toy.Dirt().Ratio(), 0);
}

TEST_F(ToolLevelsTest, AToyCleanedBeforeTheBarIsUpStillEndsTheLevel) {
    LaunchInLevel("FidgetCleaning");
    Scene::Find<FidgetBehaviour>()->Wash(Vec3(0), 10);
    ASSERT_EQ(driver->Panel(), "MainMenuPanel");
    driver->Drag({300, 800}, {700, 800}, 0.3f);
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Panel() == "GameOverPanel"; }));
}

TEST_F(ToolLevelsTest, TheScissorsStayOverThePlantAndTrimmingBringsNoPack) {
    LaunchInLevel("FidgetTrim");
    const auto claimed = PlayerData::ClaimedPacksConsecutiveProgress().Count();
    driver->Drag({20, 800}, {1060, 800}, 4);
    EXPECT_NEAR(Scene::Find<ScissorsTool>()->ToolTransform().Position().x, 1.8f, 0.15f);
    Play(1);
    EXPECT_EQ(PlayerData::ClaimedPacksConsecutiveProgress().Count(), claimed);
}

}  // namespace
