/*
 * Checks how coroutines and delayed actions are started, kept apart by key, replaced and ended.
 * Routines and callbacks append to one trace in the order they run, so a single comparison shows
 * both what happened and what did not. Time moves only when a test steps frames.
 */
#include "sdk/runtime/CoroutineController.h"

#include "engine/scene/Time.h"
#include "support/RuntimeTest.h"

using testing::ElementsAre;

namespace {

class CoroutineControllerTest : public RuntimeTest, public Tracked {
public:
    Routine Work(std::string name, float seconds) {
        trace.push_back(name + " begins");
        co_await Wait::RealSeconds(seconds);
        trace.push_back(name + " ends");
    }

    Routine Fail() {
        co_await Wait::Frame();
        throw std::runtime_error("expected by the test");
    }

    ZorbCoroutine::Callback Note(std::string name) {
        return [this, name](bool stopped) { trace.push_back(name + (stopped ? " stopped" : " finished")); };
    }

    std::vector<std::string> trace;
};

TEST_F(CoroutineControllerTest, AKeyedRoutineBeginsAFrameLateAndHoldsItsKeyThroughItsCallback) {
    // While the callback runs, the key already reads as not running but is still held, so this
    // start is turned down and "refused begins" never reaches the trace.
    const auto startAgain = [this](bool) {
        EXPECT_FALSE(CoroutineController::IsCoroutineRunning("key"));
        CoroutineController::StartCoroutine(this, Work("refused", 0), "key");
    };
    CoroutineController::StartCoroutine(this, Work("first", 1), "key", {.onFinished = startAgain});
    // The key is taken, so neither the body nor the callback of this one leaves a trace.
    CoroutineController::StartCoroutine(this, Work("second", 1), "key", {.onFinished = Note("second")});
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("key"));
    EXPECT_THAT(trace, ElementsAre());

    StepSeconds(2);
    CoroutineController::StartCoroutine(this, Work("third", 1), "key");
    StepFrames();
    EXPECT_THAT(trace, ElementsAre("first begins", "first ends", "third begins"));
}

TEST_F(CoroutineControllerTest, AnOverriddenRoutineIsUnregisteredAtOnceAndCallsBackWhenItsWaitEnds) {
    CoroutineController::CoroutineFinished().Subscribe(
        this, [this](ZorbCoroutine&, bool stopped) { trace.push_back(stopped ? "key taken" : "key freed"); });
    // Given no key, both routines share one made of the class and method names, as the check
    // further down spells it.
    CoroutineController::StartCoroutine(this, Work("old", 10), {.onFinished = Note("old")});
    StepFrames();
    CoroutineController::StartCoroutine(this, Work("new", 20), {.overrideIfExists = true, .onFinished = Note("new")});
    StepSeconds(9);
    EXPECT_THAT(trace, ElementsAre("old begins", "key taken", "new begins"));

    trace.clear();
    // About 11 seconds in, the old wait of 10 is over: the callback reports a stop, the body does
    // not resume to write "old ends", and the key stays with the new routine.
    StepSeconds(2);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("CoroutineControllerTestWork"));
    StepSeconds(10);
    EXPECT_THAT(trace, ElementsAre("old stopped", "new ends", "new finished", "key freed"));
}

TEST_F(CoroutineControllerTest, DelaysRunOnRealTimeUnlessToldAndAKeyCostsAFrame) {
    // At scale 0 the scaled delay never comes due, so it is missing from the frames below. One
    // real second is 60 frames, and the key adds one: 61.
    Time::SetScale(0);
    std::map<std::string, std::int64_t> frames;
    const auto stamp = [&](std::string name) { return [&frames, name] { frames[name] = Time::FrameCount(); }; };
    CoroutineController::DoAfterGivenTime(this, 1, stamp("plain"));
    CoroutineController::DoAfterGivenTime(this, 1, stamp("keyed"), {.key = "key"});
    CoroutineController::DoAfterGivenTime(this, 1, stamp("scaled"), {.ignoreTimeScale = false});
    CoroutineController::DoAfterFixedUpdate(this, stamp("step"));
    CoroutineController::DoAfterCondition(
        this, [] { return Time::FrameCount() >= 7; }, stamp("condition"));
    StepSeconds(3);
    EXPECT_EQ(frames, (decltype(frames){{"plain", 60}, {"keyed", 61}, {"step", 2}, {"condition", 7}}));
}

TEST_F(CoroutineControllerTest, AnExceptionOrTheOwnersEndFreesTheKey) {
    GameObject& owner = Scene::Create("Owner");
    CoroutineController::StartCoroutine(this, Fail(), "failing");
    CoroutineController::StartCoroutine(owner, Work("orphan", 1), "orphan", {.onFinished = Note("orphan")});
    CoroutineController::DoAfterGivenTime(owner, 1, [] { FAIL(); });
    StepFrames(3);
    owner.DestroyImmediate();
    // The one error is the routine's exception; it has to be taken here, or the fixture's
    // destructor fails the test.
    EXPECT_EQ(TakeErrors(), 1);

    CoroutineController::StartCoroutine(this, Work("a", 5), "failing");
    CoroutineController::StartCoroutine(this, Work("b", 5), "orphan");
    // Long enough for the orphan's one-second wait and delay to end, had they outlived their
    // owner.
    StepSeconds(2);
    EXPECT_THAT(trace, ElementsAre("orphan begins", "a begins", "b begins"));
}

TEST_F(CoroutineControllerTest, AfterAResetARoutineRunsOnAndLeavesItsSuccessorsKeyAlone) {
    CoroutineController::StartCoroutine(this, Work("old", 1), "key", {.onFinished = Note("old")});
    CoroutineController::Reset();
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("key"));
    CoroutineController::StartCoroutine(this, Work("new", 5), "key");
    StepSeconds(2);
    EXPECT_THAT(trace, ElementsAre("old begins", "new begins", "old ends", "old finished"));
    // The old routine has ended under the same key; freeing by key alone would have unregistered
    // the new one.
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("key"));
}

}  // namespace
