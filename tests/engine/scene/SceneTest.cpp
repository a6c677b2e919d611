/*
 * Builds small object trees and compares the hooks they receive with an expected text. Probe
 * components append the object's name and the hook to one journal kept in a Slot, and taking the
 * journal also empties it, so each comparison covers just what happened since the last. Most trees
 * come from a template with an active root "a" and an inactive child "b", whose silence shows that
 * inactive objects get no hooks.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Input.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "support/RuntimeTest.h"

namespace {

struct Journal {
    std::string text;
};

// Has no tie to Component, so that searches can be tried with a plain interface.
struct IMarked {
    virtual ~IMarked() = default;
};

/// Writes down each hook it gets.
class Probe : public Component, public IMarked {
public:
    // A value no test places an object at, so a missed Awake can't pass for a right position.
    Vec3 awokeAt{-1};

private:
    void Note(const std::string& hook) { Slot<Journal>().text += GetObject().Name() + "." + hook + " "; }

    void Awake() override {
        awokeAt = GetTransform().Position();
        Note("Awake");
    }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationFocus(bool) override { Note("Focus"); }
    void OnApplicationPause(bool) override { Note("Pause"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class SceneTest : public RuntimeTest {
protected:
    SceneTest() {
        Templates::Register("Things/a", [](GameObject& root) {
            root.Add<Probe>();
            GameObject& hidden = root.AddChild("b");
            // Comes before the Probe is added; otherwise the child would be active when its
            // component arrives.
            hidden.SetActive(false);
            hidden.Add<Probe>();
        });
    }

    static std::string TakeJournal() { return std::exchange(Slot<Journal>().text, {}); }
};

TEST_F(SceneTest, HooksComeInOrderAndOnlyOnActiveObjects) {
    const Ref<GameObject> thing = Templates::Instantiate("Things/a", {.position = Vec3(1, 2, 3)});
    EXPECT_EQ(TakeJournal(), "a.Awake a.Enable ");
    // The position was in place before Awake ran, not set afterwards.
    EXPECT_EQ(thing->Get<Probe>()->awokeAt, Vec3(1, 2, 3));

    thing->SetActive(false);
    StepFrames();
    // No Start: the object was switched off before its first frame.
    EXPECT_EQ(TakeJournal(), "a.Disable ");

    thing->SetActive(true);
    // Destruction waits for the frame. The object is still valid after the call and gets Start and
    // Update before Disable and Destroy.
    thing->Destroy();
    EXPECT_TRUE(thing);
    StepFrames(2);
    EXPECT_EQ(TakeJournal(), "a.Enable a.Start a.Update a.Disable a.Destroy ");
    EXPECT_FALSE(thing);
    EXPECT_THROW(thing->Name(), std::logic_error);
    EXPECT_EQ(runtime->Counters().objects, 0);
}

TEST_F(SceneTest, SearchesFindInterfacesButNoPrototypes) {
    EXPECT_TRUE(Templates::Prototype("Things/a").Get<Probe>());
    // A prototype carries components but runs none of their hooks.
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_FALSE(Scene::Find<IMarked>(Search::IncludeInactive));

    Templates::Instantiate("Things/a");
    EXPECT_EQ(Scene::FindAll<IMarked>().size(), 1u);
    // The second one is the Probe on the inactive child.
    EXPECT_EQ(Scene::FindAll<IMarked>(Search::IncludeInactive).size(), 2u);
}

TEST_F(SceneTest, QuittingRaisesFocusLossPauseAndQuit) {
    Templates::Instantiate("Things/a");
    TakeJournal();
    runtime->Quit();
    EXPECT_EQ(TakeJournal(), "a.Focus a.Pause a.Quit ");
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPose) {
    Transform& table = Scene::Create("Table").GetTransform();
    table.SetPosition({1, 2, 3}).SetEulerAngles({0, 90, 0}).SetLocalScale(2);
    Transform& toy = Scene::Create("Toy").GetTransform().SetPosition({3, 2, 3});
    toy.SetParent(table);
    // The toy is 2 to the right of the table. The table's forward points right after the turn by
    // 90, so this is local z, and its scale of 2 halves the distance to 1.
    EXPECT_LT(glm::distance(toy.LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_LT(glm::distance(toy.WorldScale(), Vec3(1)), 1e-5f);

    table.SetEulerAngles({0, 270, 0});
    // Forward now points left, which puts the toy at 1 - 2 = -1.
    EXPECT_LT(glm::distance(toy.Position(), Vec3(-1, 2, 3)), 1e-5f);
    // The toy is already below the table, so this would close a loop.
    EXPECT_THROW(table.SetParent(toy), std::logic_error);
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenWhole) {
    Input::PressPointer({10, 20});
    Input::ReleasePointer({10, 20});
    StepFrames();
    // Press and release both came before the frame, yet they are shown on two frames in turn.
    // Shown together or merged, a short tap could be missed.
    EXPECT_TRUE(Input::WasPointerPressed());
    StepFrames();
    EXPECT_TRUE(Input::WasPointerReleased());
}

TEST_F(SceneTest, TwoRunsShareNothing) {
    const Ref<GameObject> thing = Templates::Instantiate("Things/a");
    // Leaves state behind on purpose: a live object, a template, a time scale, a frame count and
    // journal text. None of it may reach the next run.
    Time::SetScale(0);
    StepFrames(3);
    Restart();
    EXPECT_FALSE(thing);
    EXPECT_FALSE(Templates::Has("Things/a"));
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
}

}  // namespace
