/*
 * Runs small state machines on a single object and checks its pose, its state and the number of
 * clip events. The clip used lasts one second and frames are a sixtieth of a second, so a number
 * of frames translates directly into a position within the clip. Transitions are taken while
 * frames are stepped, so a parameter is set first and its effect is read after stepping.
 */
#include "engine/visuals/Animator.h"

#include "support/RuntimeTest.h"
#include "support/VectorMatchers.h"

namespace {

class AnimatorTest : public RuntimeTest {
protected:
    // Moves the paw away from the origin, so that a clip which ignored the rest pose would give a
    // wrong x.
    AnimatorTest() { paw.SetLocalPosition({5, 0, 0}); }

    /// Lifts the paw by 2 in a second, with an event at either end.
    AnimationClip Lift(bool loop = false) {
        // Captures the fixture, so the clip must not outlive the test.
        const Action count = [this] { ++events; };
        return {.loop = loop,
                .curves = {{.target = paw, .move = {{0, {}}, {1, {0, 2, 0}}}}},
                .events = {{0, count}, {1, count}}};
    }

    GameObject& object = Scene::Create("Paw");
    Transform& paw = object.GetTransform();
    int events = 0;
};

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceFromTheRestPoseAndTouchesNothingElse) {
    auto& animator =
        object.Add<Animator>({.states = {{"Idle"}, {"Clap", Lift()}},
                              .transitions = {{"Idle", "Clap", Animator::OnTrigger("ClapTrigger")}, {"Clap", "Idle"}}});
    // The clip only moves, so this scale has to survive it.
    paw.SetLocalScale(3);
    animator.SetTrigger("ClapTrigger");
    StepFrames(30);
    EXPECT_TRUE(animator.IsInState("Clap"));
    EXPECT_THAT(paw.Position(), IsNear({5, 1, 0}));

    // Long enough for a second round, but the trigger is used up by the first: Clap leaves for
    // Idle when its clip ends, and only two events are counted.
    StepSeconds(3);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(paw.Position(), Vec3(5, 0, 0));
    EXPECT_EQ(paw.LocalScale(), Vec3(3));
    EXPECT_EQ(events, 2);
}

TEST_F(AnimatorTest, ParametersChooseStatesAndAStateCanResetThem) {
    // Runs on entering Idle. Without it a RandomValue of 0 would send the machine straight on to
    // Wave.
    const auto reset = [](Animator& animator) { animator.SetInteger("RandomValue", -1); };
    auto& animator = object.Add<Animator>({.states = {{"Idle", {}, reset}, {"Wave", Lift(true)}},
                                           .transitions = {{"Idle", "Wave", Animator::WhenInteger("RandomValue", 0)},
                                                           {"", "Idle", Animator::WhenBool("Tired", true)}}});
    StepFrames(5);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetInteger("RandomValue", 0);
    StepFrames(150);
    // 150 frames are two and a half rounds: a start and an end for each of the two full ones and
    // the start of the third.
    EXPECT_EQ(events, 5);
    animator.SetBool("Tired", true);
    StepFrames(5);
    // The 0 set above was reset on entering Idle, so the machine does not go back to Wave.
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, ASpeedOfZeroHoldsAClipWithoutEndingIt) {
    auto& animator = object.Add<Animator>({.states = {{"Push", Lift()}}, .playOnEnable = false});
    StepFrames(10);
    EXPECT_FALSE(animator.IsPlaying());
    animator.Play();
    StepFrames(15);
    animator.SetSpeed(0);
    StepSeconds(2);
    EXPECT_TRUE(animator.IsPlaying());
    // 15 frames out of 60, unchanged by the two seconds at speed 0.
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-3f);
    animator.SetSpeed(3);
    // At speed 3 these frames add 16 / 60 * 3 = 0.8, which takes 0.25 past the end. With no
    // transition to follow, the paw stays at the top.
    StepFrames(16);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(paw.Position(), Vec3(5, 2, 0));
}

}  // namespace
