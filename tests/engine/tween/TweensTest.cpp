/*
 * Plays tweens on one box, frame by frame at 60 per second, and compares its pose or a plain
 * number at moments where the curve's value is easy to work out. Count drives the number evenly
 * from 0 to 10, and Note gives callbacks that record their name, so the list of notes tells which
 * completions fired and in what order. A tween belongs to its target, while each callback has an
 * owner of its own, and the two can end at different times.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Time.h"
#include "support/RuntimeTest.h"
#include "support/VectorMatchers.h"

using testing::ElementsAre;

namespace {

class TweensTest : public RuntimeTest {
protected:
    /// `value` from 0 to 10, evenly.
    Tween Count(float seconds) {
        return Tweens::Value(box, 0, 10.0f, seconds, [this](float now) { value = now; }).SetEase(Ease::Linear);
    }
    Action Note(std::string what) {
        return [=, this] { notes.push_back(what); };
    }

    Transform& box = Scene::Create("Box").GetTransform();
    // Callbacks owned by the run don't end with the box or another object.
    const Owner run = Owner::Run();
    // Outside 0 to 10, so a setter that was not called shows.
    float value = -1;
    std::vector<std::string> notes;
};

TEST_F(TweensTest, ReadsItsStartAfterTheDelayEasesOutAndEndsExactlyEvenWhileInactive) {
    box.GetObject().SetActive(false);
    bool wasTweeningAtTheEnd = true;
    Tweens::LocalMove(box, {0.1f, 0.7f, 0}, 1).SetDelay(0.5f).OnComplete(run, [&] {
        wasTweeningAtTheEnd = Tweens::IsTweening(box);
    });
    StepFrames(15);
    // Still within the delay of 30 frames, so the move must begin from 4.1 and not from where the
    // box was when the tween was made.
    box.SetLocalPosition({4.1f, 0.7f, 0});
    StepFrames(45);
    // Half of the second has passed. The default ease has covered three quarters of the way by
    // then: 4.1 - 0.75 * 4 = 1.1.
    EXPECT_THAT(box.Position(), IsNear({1.1f, 0.7f, 0}));
    StepFrames(30);
    EXPECT_EQ(box.Position(), Vec3(0.1f, 0.7f, 0));
    // When the completion callback runs, the tween no longer counts as active.
    EXPECT_FALSE(wasTweeningAtTheEnd);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, CountsLargeIntegersWithoutLoss) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> shown;
    // A double can't tell these neighbours apart, so the steps must be worked out in integers.
    // Halfway through two frames is kMost - 1.
    Tweens::Value(box, kMost - 2, kMost, 2 * kFrame, [&](std::int64_t now) {
        shown.push_back(now);
    }).SetEase(Ease::Linear);
    StepFrames(3);
    EXPECT_THAT(shown, ElementsAre(kMost - 1, kMost));
}

TEST_F(TweensTest, Loops) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& [type, inSecondLoop, atTheEnd] : cases) {
        const Tween tween = Count(1).SetLoops(2, type);
        // 75 frames are 1.25 s, a quarter into the second loop: 2.5 when restarting, 10 - 2.5 when
        // going back, 10 + 2.5 when adding up.
        StepFrames(75);
        EXPECT_NEAR(value, inSecondLoop, 1e-3f);
        StepFrames(45);
        EXPECT_EQ(value, atTheEnd);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweensTest, StandsStillWhenPausedOrTimeDoesUnlessUnscaled) {
    const Tween tween = Count(2);
    // Half of the two seconds, which gives 5. Neither the paused frames nor those at time scale 0
    // add to it.
    StepFrames(60);
    tween.Pause();
    StepFrames(60);
    tween.Play();
    Time::SetScale(0);
    // Even a delay of zero needs scaled time to be running before it fires.
    Tweens::DelayedCall(run, 0, Note("scaled"));
    Tweens::DelayedCall(run, 0, Note("unscaled")).SetUnscaled();
    EXPECT_TRUE(notes.empty());
    StepFrames(60);
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
}

TEST_F(TweensTest, KillingLeavesItWhereItIsAndCompletingJumpsToTheEnd) {
    const Tween killed = Count(1).OnComplete(run, Note("killed"));
    StepFrames(30);
    Tweens::Kill(box);
    // Completing a tween that was killed does nothing: no jump to 10 and no callback.
    killed.Complete();
    StepFrames(60);
    EXPECT_NEAR(value, 5, 1e-3f);

    Count(1).SetDelay(3).OnComplete(run, Note("completed"));
    // Skips the delay of 3 seconds as well and still calls back.
    Tweens::Complete(box);
    EXPECT_EQ(value, 10);
    // The false asks for the jump to the end without the callback.
    Tweens::Scale(box, 2, 1).OnComplete(run, Note("silent")).Complete(false);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweensTest, DiesWithItsTargetAndItsCallbackWithItsOwner) {
    GameObject& other = Scene::Create("Other");
    Tweens::MoveX(other.GetTransform(), 1, 1).OnComplete(run, Note("target gone"));
    // This tween runs on the box and finishes; only its callback is lost with the other object.
    Count(1).OnComplete(other, Note("owner gone"));
    other.Destroy();
    StepSeconds(2);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, SeveralCoexistTheLaterWinsAndOneThatThrowsEndsAlone) {
    Tweens::Move(box, {1, 1, 1}, 1);
    // Sits between two good tweens, which must both go on. It ends at its first throw, hence one
    // error and not one a frame.
    Tweens::Value(box, 0, 1, 1, [](int) { throw std::runtime_error("broken setter"); });
    Tweens::MoveY(box, 5, 1);
    StepFrames(60);
    // Both moves write y, and the later one has the last word; x and z come from the first.
    EXPECT_EQ(box.Position(), Vec3(1, 5, 1));
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(TweensTest, Rotates) {
    struct Case {
        RotateMode mode;
        float from, given, halfway, end;
    };
    // The shortest way from 20 to 320 is back by 60, through 350. Beyond360 takes a full turn from
    // 0 through 180. From -40 to 60 it passes 10, not 190, which a start read as 320 would give.
    // Additive turns by 360 from 30, so it is at 210 halfway and ends where it began.
    for (const Case& turn :
         {Case{RotateMode::Shortest, 20, 320, 350, 320}, Case{RotateMode::Beyond360, 0, 360, 180, 0},
          Case{RotateMode::Beyond360, -40, 60, 10, 60}, Case{RotateMode::Additive, 30, 360, 210, 30}}) {
        box.SetEulerAngles({0, turn.from, 0});
        Tweens::Rotate(box, Vec3(0, turn.given, 0), 1, turn.mode).SetEase(Ease::Linear);
        StepFrames(30);
        // Directions are compared because angles a full turn apart are the same pose.
        EXPECT_THAT(box.Forward(), IsNear(Euler(0, turn.halfway, 0) * kForward)) << turn.from;
        StepFrames(30);
        EXPECT_THAT(box.Forward(), IsNear(Euler(0, turn.end, 0) * kForward)) << turn.from;
    }
}

TEST_F(TweensTest, FollowsAPathAtAnEvenPace) {
    Tweens::Path(box, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    StepFrames(30);
    // The path is 1 + 3 = 4 long, so half the time is 2 along it: past the corner and 1 up. Equal
    // time for each leg would put the box at the corner.
    EXPECT_THAT(box.Position(), IsNear({1, 1, 0}));
    StepFrames(30);
    EXPECT_EQ(box.Position(), Vec3(1, 3, 0));
}

TEST_F(TweensTest, PunchAndShakeEndWhereTheyBegan) {
    box.SetLocalScale(2);
    Tweens::PunchRotation(box, 0.5f, {.strength = {5, 0, 0}, .vibrato = 1, .elasticity = 0});
    Tweens::ShakeScale(box, 0.5f, {.strength = Vec3(0.3f)});
    StepFrames(15);
    // With one swing and no elasticity the punch peaks at its full strength halfway.
    EXPECT_THAT(box.EulerAngles(), IsNear({5, 0, 0}));
    EXPECT_NE(box.LocalScale(), Vec3(2));
    StepFrames(15);
    // Exact, since a remainder would add up over repeated punches.
    EXPECT_EQ(box.Rotation(), kNoRotation);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
}

TEST_F(TweensTest, ALoopingSequencePlaysEveryStepAndCallbackEachTimeHoweverLongTheFrames) {
    // The joined move starts with the first one and lasts longer, so a loop is 0.3 + 0.1 + 0.2 =
    // 0.6 s.
    const Tween sequence = Tweens::Sequence(box)
                               .AppendCallback(run, Note("begin"))
                               .Append(Tweens::MoveX(box, 2, 0.1f).OnComplete(run, Note("out")))
                               .Join(Tweens::MoveY(box, 1, 0.3f))
                               .AppendInterval(0.1f)
                               .Append(Tweens::MoveX(box, 4, 0.2f).SetEase(Ease::Linear))
                               .AppendCallback(run, Note("end"))
                               .SetLoops(2)
                               .OnComplete(run, Note("done"));
    StepFrames(30);
    // At 0.5 s the last move is halfway from 2 to 4.
    EXPECT_THAT(box.Position(), IsNear({3, 1, 0}));
    runtime->Step(0.15f);
    // The frame crosses the loop's end to 0.05 s into the second. The first move starts from 0
    // again and has eased three quarters of the way to 2.
    EXPECT_NEAR(box.Position().x, 1.5f, 1e-3f);
    while (sequence.IsActive()) runtime->Step(0.3f);
    EXPECT_EQ(box.Position(), Vec3(4, 1, 0));
    // Frames of 0.3 s jump over whole steps, yet no callback is lost, doubled or out of order, and
    // "done" comes once after both loops.
    EXPECT_THAT(notes, ElementsAre("begin", "out", "end", "begin", "out", "end", "done"));
}

TEST_F(TweensTest, ASequenceCanBeKilledByItsOwnStep) {
    // Both callbacks fall due at the same moment, so the sequence has to notice its own end
    // between them.
    Tweens::Sequence(box).AppendCallback(run, [&] { Tweens::Kill(box); }).AppendCallback(run, Note("too late"));
    StepFrames(2);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

Routine ThereAndBack(Ref<Transform> box) {
    co_await Tweens::MoveX(box, 1, 0.1f);
    // The target is read after the first wait. It is 1 only if that move had fully ended before
    // the routine went on.
    co_await Tweens::MoveY(box, box->Position().x, 0.1f);
}

TEST_F(TweensTest, ARoutineCanWaitForIt) {
    Routines::Start(run, ThereAndBack(box));
    StepSeconds(0.5f);
    EXPECT_EQ(box.Position(), Vec3(1, 1, 0));
}

}  // namespace
