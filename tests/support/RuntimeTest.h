#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/TestPlatform.h"

/// A test inside an empty run. It fails on any uncaught error that it does not take.
class RuntimeTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    RuntimeTest();
    ~RuntimeTest() override;

    void StepFrames(int count = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds and tells whether it did in time.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Quits the run and begins an empty one over the same save.
    void Restart();
    /// Ends the run as a kill would between two frames, losing what was not committed, and begins an empty one.
    void Kill();
    /// The number of uncaught errors since the last call.
    int TakeErrors();

    TestPlatform platform;
    std::unique_ptr<Runtime> runtime;
};
