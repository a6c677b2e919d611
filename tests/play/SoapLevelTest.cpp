/*
 * Plays the soap level by touch: hold to pour until the mould is full, then drag to peel the mould
 * off. The board's stage moves from `Filling` through `Rotate` and `Extract` to `Show`, and the
 * tests follow it together with the fill level and the time of the peeling animation. Pouring and
 * peeling need a finger down and a visible level.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/visuals/Animator.h"
#include "game/minigames/soap/PopItSoapBoardBehaviour.h"
#include "game/minigames/soap/PopItSoapLevelBehaviour.h"
#include "game/minigames/soap/PopItSoapLiquidBehaviour.h"
#include "play/PlayTest.h"

namespace {

constexpr Vec2 kOnMould{540, 800};
// Seconds a hold lasts before anything flows, so holds are written as this plus the pouring time.
constexpr float kTilt = 0.3f;

class SoapLevelTest : public PlayTest {
protected:
    // The level is running before any test body starts, and the references below stay with this
    // one launch.
    SoapLevelTest() {
        LaunchInLevel("Soap");
        driver->Wait(1);
        level = PopItSoapLevelBehaviour::Instance()->GetObject();
        board = level->GetInChildren<PopItSoapBoardBehaviour>();
        peeling = level->GetInChildren<Animator>();
    }

    void Hold(float seconds) {
        driver->Down(kOnMould);
        driver->Wait(seconds);
        driver->Up();
    }
    void Pull(float seconds) { driver->Drag(kOnMould, kOnMould - Vec2(300, 0), seconds); }
    bool Reaches(SoapStatu stage) {
        return driver->WaitUntil([&] { return board->Stage() == stage; }, 6);
    }

    Ref<GameObject> level;
    Ref<PopItSoapBoardBehaviour> board;
    Ref<Animator> peeling;
};

TEST_F(SoapLevelTest, HoldsAddUpButTheTiltPoursNothing) {
    EXPECT_TRUE(Shows("Hold To Pour"));
    Hold(kTilt / 2);
    driver->Wait(1);
    EXPECT_EQ(board->FillLevel(), 0);
    EXPECT_EQ(driver->Panel(), "InGamePanel");

    // One second of pouring fills a third. The last hold adds 1.1 seconds, about 1.03 in all,
    // which is just enough to leave the filling stage.
    for (const float level : {1 / 3.0f, 2 / 3.0f}) {
        Hold(kTilt + 1);
        driver->Wait(1);
        EXPECT_NEAR(board->FillLevel(), level, 0.03f);
        EXPECT_FALSE(Scene::Find<PopItSoapLiquidBehaviour>()) << "drops remove themselves";
    }
    Hold(kTilt + 1.1f);
    EXPECT_TRUE(Reaches(SoapStatu::Rotate));
}

TEST_F(SoapLevelTest, NoDropHangsInTheAirOnceThePourStops) {
    const auto dropsJustAfter = [&] {
        // The time one drop needs to fall, plus a small margin; a drop still there afterwards is
        // stuck.
        driver->Wait(PopItSoapLiquidBehaviour::kFallSeconds + 0.05f);
        return Scene::FindAll<PopItSoapLiquidBehaviour>().size();
    };
    Hold(kTilt + 0.55f);
    EXPECT_EQ(dropsJustAfter(), 0u) << "after a release";

    driver->Down(kOnMould);
    ASSERT_TRUE(driver->WaitUntil([&] { return board->Stage() != SoapStatu::Filling; }, 6));
    EXPECT_EQ(dropsJustAfter(), 0u) << "as the pot leaves";
    driver->Up();
}

TEST_F(SoapLevelTest, ThePeelingPausesOnReleaseOnlyUntilHalfWay) {
    // 3.5 less the tilt is 3.2 seconds of pouring, and 3 fill the mould.
    Hold(3.5f);
    ASSERT_TRUE(Reaches(SoapStatu::Extract));
    driver->Tap(kOnMould);
    driver->Wait(1);
    EXPECT_TRUE(Shows("Drag To Remove"));
    EXPECT_FALSE(peeling->IsPlaying());

    Pull(0.5f);
    const float progress = peeling->NormalizedTime();
    driver->Wait(3);
    EXPECT_GT(progress, 0.2f);
    EXPECT_EQ(peeling->NormalizedTime(), progress);

    // The same short pull again takes the animation past half way, from where it finishes with no
    // finger down.
    Pull(0.5f);
    ASSERT_TRUE(Reaches(SoapStatu::Show));
    EXPECT_TRUE(peeling->GetObject().Get<Rigidbody>()->IsDynamic());
    EXPECT_LT(peeling->GetTransform().Position().x, -2) << "the mould has fallen clear of the soap";
    EXPECT_TRUE(Play(1).at(0).won);
}

TEST_F(SoapLevelTest, HiddenItNeitherPoursNorPeelsAndLosesNoProgress) {
    driver->Down(kOnMould);
    driver->Wait(kTilt + 1);
    // Hidden with the finger still down. Neither that touch nor the four-second hold that follows
    // may add to the third already poured.
    level->Suspend();
    driver->Wait(1);
    driver->Up();
    Hold(4);
    level->SetActive(true);
    driver->Wait(3);
    EXPECT_NEAR(board->FillLevel(), 1 / 3.0f, 0.03f);

    // Pours for 2.2 seconds, about 0.73, which on top of the kept third fills the mould; had that
    // third been lost, it would not.
    Hold(2.5f);
    ASSERT_TRUE(Reaches(SoapStatu::Extract));
    Pull(0.5f);
    const float progress = peeling->NormalizedTime();
    level->Suspend();
    Pull(2);
    level->SetActive(true);
    driver->Wait(1);
    EXPECT_EQ(peeling->NormalizedTime(), progress);
    EXPECT_TRUE(Play(1).at(0).won);
}

}  // namespace
