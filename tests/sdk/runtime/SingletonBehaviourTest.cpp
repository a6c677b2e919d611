/*
 * Checks that a singleton component keeps its first instance, removes a later one and sets itself
 * up once through OnAwake, either on creation or at first access. The two components count their
 * set-ups, which exposes a repeated or skipped one.
 */
#include "sdk/runtime/SingletonBehaviour.h"

#include "engine/core/Log.h"
#include "support/RuntimeTest.h"

namespace {

struct Keeper : SingletonBehaviour<Keeper> {
    void OnAwake() override {
        // The instance must already be registered when set-up runs, so that set-up code can reach
        // it.
        EXPECT_EQ(Instance(), this);
        ++setUps;
    }
    int setUps = 0;
};

struct LazyKeeper : SingletonBehaviour<LazyKeeper> {
    // Replaces the creation step with nothing, which leaves the set-up to the first Instance().
    void Awake() override {}
    void OnAwake() override { ++setUps; }
    int setUps = 0;
};

using SingletonBehaviourTest = RuntimeTest;

TEST_F(SingletonBehaviourTest, TheFirstIsKeptEvenInactiveAndItsSuccessorIsFoundAfresh) {
    const Ref<Keeper> first = Scene::Create("First").Add<Keeper>();
    const Ref<Keeper> duplicate = Scene::Create("Duplicate").Add<Keeper>();
    first->GetObject().SetActive(false);
    StepFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->setUps, 1);

    first->GetObject().DestroyImmediate();
    EXPECT_EQ(Scene::Create("Successor").Add<Keeper>().setUps, 1);
}

TEST_F(SingletonBehaviourTest, OneThatReplacesTheCreationStepIsSetUpWhenAskedFor) {
    EXPECT_EQ(Scene::Create("Lazy").Add<LazyKeeper>().setUps, 0);
    EXPECT_EQ(LazyKeeper::Instance()->setUps, 1);
    EXPECT_EQ(LazyKeeper::Instance()->setUps, 1);
}

TEST_F(SingletonBehaviourTest, AMissingOneWarnsAtEveryAccess) {
    int warnings = 0;
    Log::SetLeastPrinted(LogType::Error);
    Log::Written().Subscribe(Owner::Run(), [&](LogType, const std::string& line) {
        warnings += line.ends_with("Keeper is needed in the scene, but there is none.");
    });
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_FALSE(Keeper::Instance());
    // This accessor gives null without a warning, hence two warnings for three accesses.
    EXPECT_FALSE(Keeper::InstanceIfAny());
    EXPECT_EQ(warnings, 2);
}

}  // namespace
