/*
 * Drives a run frame by frame over a platform that outlives it, so a restarted or killed run is
 * followed by one on the same device and save.
 */
#include "support/RuntimeTest.h"

RuntimeTest::RuntimeTest() : runtime(std::make_unique<Runtime>(platform.View(), 1)) {}

RuntimeTest::~RuntimeTest() {
    if (!runtime) return;
    EXPECT_EQ(TakeErrors(), 0) << "uncaught errors";
}

void RuntimeTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime->Step(kFrame);
}

void RuntimeTest::StepSeconds(float seconds) {
    StepFrames(RoundToInt(seconds / kFrame));
}

bool RuntimeTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame and once after the last, so one that already holds
    // costs no frame.
    for (int left = RoundToInt(seconds / kFrame); left > 0 && !condition(); --left) StepFrames();
    return condition();
}

void RuntimeTest::Restart() {
    runtime->Quit();
    EXPECT_EQ(TakeErrors(), 0) << "uncaught errors";
    runtime.reset();
    runtime = std::make_unique<Runtime>(platform.View(), 1);
}

void RuntimeTest::Kill() {
    EXPECT_EQ(TakeErrors(), 0) << "uncaught errors";
    runtime.reset();
    // Done between the two runs, so that the next one finds only what was committed.
    platform.preferences.LoseUncommitted();
    runtime = std::make_unique<Runtime>(platform.View(), 1);
}

int RuntimeTest::TakeErrors() {
    return std::exchange(runtime->Counters().uncaughtErrors, 0);
}
