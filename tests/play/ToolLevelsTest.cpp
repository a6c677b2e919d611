/*
 * Plays the cleaning, trimming and grating levels and checks that their tools act as they should:
 * not while the level is hidden, not beyond the toy or the plant, and enough to finish it.
 * Scribble gives them all the same rough stroke, and Progress reads their different measures as
 * one rising number. The cleaning tests go further and wash the toy directly, or scrub it row by
 * row, to pin down how much dirt has to go and when the level ends.
 */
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
        // Swings between x 340 and 740 while y climbs from 700 to 995, so the stroke covers an
        // area rather than a line.
        for (int frame = 0; frame < 60; ++frame) driver->Move({540 + 200 * std::sin(frame * 0.3f), 700 + 5 * frame});
        driver->Up();
    }

    /// Rises as the level is played.
    static float Progress() {
        // The weeds grow fewer as they are cut, so their number is negated: going from 12 to 9
        // reads as -12 to -9, a rise. The grating level is assumed when neither a plant nor a toy
        // is found, so this must be called in one of the three levels.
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
        // The same stroke is made once in view and once hidden, and only the first may show in the
        // progress.
        Scribble();
        const float progress = Progress();
        GameObject& level = InGameController::Instance()->CurrentLevel()->GetObject();
        level.Suspend();
        Scribble();
        level.SetActive(true);
        // Leaves time for input that was merely held back to take effect, which would fail the
        // comparison.
        driver->Wait(0.5f);
        EXPECT_EQ(Progress(), progress);

        const Bot::Result result = Play(1).front();
        EXPECT_EQ(result.name, name);
        EXPECT_TRUE(result.won);
    }
    // Just one of the three levels played was the grating one.
    EXPECT_EQ(PlayerData::GratingPlayCount(), 1);
}

TEST_F(ToolLevelsTest, OnlyDirtOnTheToyCounts) {
    LaunchInLevel("FidgetCleaning");
    FidgetBehaviour& toy = *Scene::Find<FidgetBehaviour>();
    // Aims beside the toy, so the ratio has to stay at exactly 1.
    toy.Wash({5, 5, 0}, 1);
    EXPECT_EQ(toy.Dirt().Ratio(), 1);
    toy.Wash(Vec3(0), 0.5f);
    const float ratio = toy.Dirt().Ratio();
    EXPECT_LT(ratio, 1);
    // A smaller wash at the same point meets only what is clean already, so the ratio must not
    // change at all.
    toy.Wash(Vec3(0), 0.3f);
    EXPECT_EQ(toy.Dirt().Ratio(), ratio);
    // The jet never reaches the back, so a toy washed all over in front is still half dirty.
    toy.Wash(Vec3(0), 10);
    EXPECT_NEAR(toy.Dirt().Ratio(), 0.5f, 0.02f);
}

TEST_F(ToolLevelsTest, TheToyComesCleanOnlyOnceMostOfItsFrontIsWashed) {
    LaunchInLevel("FidgetCleaning");
    FidgetBehaviour& toy = *Scene::Find<FidgetBehaviour>();
    FidgetCleaningLevelBehaviour& level = *Scene::Find<FidgetCleaningLevelBehaviour>();
    const Bounds bounds = toy.Renderer().WorldBounds();
    // Both corners are taken at the smallest z, the side that faces the camera. Screen y grows
    // upwards, which is why the rows below count down from the top.
    const Vec2 topLeft = Driver::OnScreen({bounds.min.x, bounds.max.y, bounds.min.z});
    const Vec2 bottomRight = Driver::OnScreen({bounds.max.x, bounds.min.y, bounds.min.z});
    // The toy shows its mud through the material's overlay, and counts as clean once that is no
    // longer the dirt texture.
    const auto muddy = [&] { return toy.Renderer().GetMaterial().overlay.texture == toy.Dirt().GetTexture(); };

    // Scrub row by row from the top, as a player would, until the toy shines.
    float ratioAtTheEnd = 1;
    // The tool sits at an offset from the finger. Subtracting it puts the tool itself, not the
    // finger, on the point to scrub.
    driver->Down(topLeft - BaseTool::kFingerOffset);
    for (float y = topLeft.y; y > bottomRight.y && muddy(); y -= 90) {
        for (float x = topLeft.x; x < bottomRight.x && muddy(); x += 25) {
            const float progress = level.Progress();
            // Read before the move, so that ratioAtTheEnd is the dirt left just before the stroke
            // that finished the toy.
            const float ratio = toy.Dirt().Ratio();
            driver->Move(Vec2(x, y) - BaseTool::kFingerOffset);
            if (muddy()) {
                ASSERT_LT(level.Progress(), level.CompleteThreshold());
            } else {
                EXPECT_LT(progress, level.CompleteThreshold());
                // The threshold must be crossed by the very move that makes the toy shine, neither
                // earlier nor later.
                EXPECT_GE(level.Progress(), level.CompleteThreshold());
                ratioAtTheEnd = ratio;
            }
        }
    }
    driver->Up();
    // Tells a toy that came clean from a loop that merely ran out of rows.
    ASSERT_FALSE(muddy());

    // The front is half of the toy's mud, and the toy's progress is 2.3 times the share washed off: the level should
    // end once about 87% of what the jet can reach is clean, neither at a stripe nor only at the last speck.
    toy.Wash(Vec3(0), 10);
    // With 0.565 of the dirt left at the end and 0.5 out of reach, this is 0.435 / 0.5, or 0.87.
    const float washedShare = (1 - ratioAtTheEnd) / (1 - toy.Dirt().Ratio());
    EXPECT_GT(washedShare, 0.85f);
    EXPECT_LT(washedShare, 0.92f);

    // The optional keeps a level that has not ended apart from one that ended in a loss. The end
    // must come about two seconds after the toy shines: not after 1.9, but by 2.1.
    std::optional<bool> won;
    LevelBehaviour::Completed().Subscribe(level, [&](bool success) { won = success; });
    driver->Wait(1.9f);
    EXPECT_FALSE(won.has_value());
    driver->Wait(0.2f);
    EXPECT_EQ(won, true);
}

TEST_F(ToolLevelsTest, AToyCleanedBeforeTheBarIsUpStillEndsTheLevel) {
    LaunchInLevel("FidgetCleaning");
    // Cleans all that can be reached while the main menu is still up. The drag then starts play,
    // and the level must notice that its work is already done.
    Scene::Find<FidgetBehaviour>()->Wash(Vec3(0), 10);
    ASSERT_EQ(driver->Panel(), "MainMenuPanel");
    driver->Drag({300, 800}, {700, 800}, 0.3f);
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Panel() == "GameOverPanel"; }));
}

TEST_F(ToolLevelsTest, TheScissorsStayOverThePlantAndTrimmingBringsNoPack) {
    LaunchInLevel("FidgetTrim");
    const auto claimed = PlayerData::ClaimedPacksConsecutiveProgress().Count();
    // The finger crosses almost the whole width of the screen, yet the scissors must stop near x
    // 1.8.
    driver->Drag({20, 800}, {1060, 800}, 4);
    EXPECT_NEAR(Scene::Find<ScissorsTool>()->ToolTransform().Position().x, 1.8f, 0.15f);
    Play(1);
    EXPECT_EQ(PlayerData::ClaimedPacksConsecutiveProgress().Count(), claimed);
}

}  // namespace
