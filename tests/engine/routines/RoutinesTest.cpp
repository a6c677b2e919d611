/*
 * Runs coroutines on a component and steps frames to see when they resume and what ends them.
 * Sleeper's routines leave their traces in its fields, chiefly a step counter that the tests read
 * between frames. The sleeper hangs below a parent object, so suspending or deactivating the
 * parent shows that its state reaches routines further down.
 */
#include "engine/routines/Routines.h"

#include "engine/platform/Http.h"
#include "engine/scene/Time.h"
#include "support/RuntimeTest.h"

using testing::ElementsAre;

namespace {

class Sleeper : public Component {
public:
    Routine Count() {
        for (;;) {
            ++steps;
            co_await Wait::Seconds(1);
        }
    }

    Routine StopItself() {
        co_await Wait::Frame();
        // The text belongs to the routine's own frame. Copying it out after the stop and the
        // destruction shows that the frame lives until the next wait.
        const std::string local(100, 'x');
        StopAllRoutines();
        GetObject().DestroyImmediate();
        *survivor = local;
        co_await Wait::Frame();
        // Reached only if the stopped routine were resumed; it would empty the text that the test
        // measures.
        survivor->clear();
    }

    Routine Fail() {
        co_await Wait::Frame();
        throw std::runtime_error("expected by the test");
    }

    Routine AwaitFailure() {
        co_await Fail();
        // Skipped when the awaited routine throws, because the exception comes out of the await.
        ++steps;
    }

    Routine Fetch() {
        const HttpCall call({.url = "http://127.0.0.1/"});
        co_await call;
        co_await Wait::Until(this, &Sleeper::ready);
        steps = call.Response().status;
    }

    int steps = 0;
    bool ready = false;
    std::string* survivor = nullptr;
};

class RoutinesTest : public RuntimeTest {
protected:
    GameObject& level = Scene::Create("Level");
    Sleeper& sleeper = level.AddChild("Sleeper").Add<Sleeper>();
};

TEST_F(RoutinesTest, DelaysAreNeverSynchronousAndKeepTheirOrder) {
    std::vector<int> fired;
    for (const int id : {1, 2, 3}) sleeper.After(Wait::Seconds(0.5f), [&, id] { fired.push_back(id); });
    sleeper.After(Wait::Seconds(0), [&] { fired.push_back(0); });
    EXPECT_TRUE(fired.empty());
    // A frame is 1/60 s, so half a second is due on frame 30. After 29 frames only the delay of
    // zero has fired.
    StepFrames(29);
    EXPECT_THAT(fired, ElementsAre(0));
    StepFrames();
    // Delays that fall due on the same frame fire in the order they were made.
    EXPECT_THAT(fired, ElementsAre(0, 1, 2, 3));
}

TEST_F(RoutinesTest, OnlyRealWaitsAdvanceAtTimeScaleZero) {
    Time::SetScale(0);
    std::vector<std::string> fired;
    sleeper.After(Wait::Seconds(0.1f), [&] { fired.push_back("scaled"); });
    sleeper.After(Wait::PhysicsStep(), [&] { fired.push_back("physics"); });
    sleeper.After(Wait::RealSeconds(0.1f), [&] { fired.push_back("real"); });
    StepSeconds(1);
    EXPECT_THAT(fired, ElementsAre("real"));
}

TEST_F(RoutinesTest, SuspendingKeepsARoutineAndDeactivatingEndsIt) {
    const RoutineHandle handle = sleeper.StartRoutine(sleeper.Count());
    // The first step runs inside StartRoutine, before any frame.
    EXPECT_EQ(sleeper.steps, 1);
    StepSeconds(0.5f);
    level.Suspend();
    StepSeconds(5);
    level.SetActive(true);
    // The suspended 5 seconds don't count: 0.5 + 0.4 = 0.9 is short of the one-second wait, and
    // 0.2 more passes it.
    StepSeconds(0.4f);
    EXPECT_EQ(sleeper.steps, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(sleeper.steps, 2);

    // Unlike suspending, this ends the routine for good; activating again doesn't bring it back.
    level.SetActive(false);
    level.SetActive(true);
    StepSeconds(5);
    EXPECT_EQ(sleeper.steps, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runtime->Counters().routines, 0);
}

TEST_F(RoutinesTest, ARoutineThatEndsItselfFinishesItsStep) {
    std::string survivor;
    sleeper.survivor = &survivor;
    sleeper.StartRoutine(sleeper.StopItself());
    StepFrames(5);
    EXPECT_EQ(survivor.size(), 100u);
}

TEST_F(RoutinesTest, AnExceptionEndsTheAwaitingRoutineToo) {
    const RoutineHandle handle = sleeper.StartRoutine(sleeper.AwaitFailure());
    StepFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(sleeper.steps, 0);
    // Two routines end, but the failure is logged once.
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(RoutinesTest, WaitsForARequestAndACondition) {
    platform.http.respond = [](const HttpRequest&) { return HttpResponse{.status = 200}; };
    sleeper.StartRoutine(sleeper.Fetch());
    StepFrames(5);
    // The response is there by now, but the routine still waits for the flag.
    EXPECT_EQ(sleeper.steps, 0);
    sleeper.ready = true;
    StepFrames();
    EXPECT_EQ(sleeper.steps, 200);
}

TEST_F(RoutinesTest, IsNamedAfterItsClassAndFunction) {
    // The routine is only made here, not started; its name is known from the outset.
    EXPECT_EQ(sleeper.Count().Name(), "SleeperCount");
}

}  // namespace
