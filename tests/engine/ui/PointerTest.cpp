/*
 * Checks which element receives the pointer and which events it is sent from press to release. The
 * fixture attaches listeners that write lines such as "A down" to a shared log, so one comparison
 * covers the receiver, the kind and the order of events. Later cases cover buttons and the lists
 * of visible texts and reachable targets that a scene gives out.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Children of the screen with this area overlap completely, so only their order decides which is
// hit.
constexpr Rect kArea{{100, 100}, {500, 500}};
constexpr Vec2 kInside{200, 200};

class PointerTest : public UiTest {
protected:
    // The line to log is put together here, once per event, so it keeps the name the object has at
    // this moment.
    EventTrigger& Listen(GameObject& object) {
        EventTrigger& trigger = object.Add<EventTrigger>();
        const std::pair<Event<const PointerEvent&>*, const char*> events[] = {
            {&trigger.PointerDown, "down"}, {&trigger.PointerUp, "up"}, {&trigger.PointerClicked, "click"},
            {&trigger.DragBegan, "begin"},  {&trigger.Dragged, "drag"}, {&trigger.DragEnded, "end"}};
        for (const auto& [event, name] : events) {
            event->Subscribe(object, [this, line = object.Name() + " " + name] { log.push_back(line); });
        }
        return trigger;
    }

    // Gives the first line logged by a tap, which is the "down" of whichever listener was hit, or
    // "nobody" if none was. It clears the log first and leaves the tap's own lines in it.
    std::string PressedAt(Vec2 point) {
        log.clear();
        Tap(point);
        return log.empty() ? "nobody" : log.front();
    }

    std::vector<std::string> log;
};

TEST_F(PointerTest, DragIsReportedOnceForEachFrameOfMovementBeyondTheThreshold) {
    std::vector<Vec2> deltas;
    Listen(AddBox(screen, "A", kArea)).Dragged.Subscribe(screen, [&](const PointerEvent& event) {
        EXPECT_EQ(event.pressPosition, kInside);
        deltas.push_back(event.delta);
    });
    Press(kInside);
    // A move of 5 stays below the threshold and reports nothing.
    MoveTo({205, 200});
    // Steps no frame, so this move and the next are reported as one.
    Input::MovePointer({230, 200});
    MoveTo({260, 200});
    // Frames without movement must add no drag events.
    StepFrames(3);
    MoveTo({900, 200});
    Release();
    EXPECT_THAT(log, ElementsAre("A down", "A begin", "A drag", "A drag", "A up", "A end"));
    // The first delta runs from the last frame's position, not from the press: 260 - 205 = 55. The
    // second is 900 - 260, reported although the pointer has left the element.
    EXPECT_THAT(deltas, ElementsAre(Vec2(55, 0), Vec2(640, 0)));
}

TEST_F(PointerTest, PressedElementKeepsItsEventsAfterItIsHidden) {
    Listen(AddBox(screen, "Under", kArea));
    GameObject& over = Listen(AddBox(screen, "A", kArea)).GetObject();
    Press(kInside);
    over.SetActive(false);
    MoveTo({300, 300});
    Release();
    // The release at (300, 300) is still within A's area, so it counts as a click even after the
    // drag. Under, now the visible one, hears nothing.
    EXPECT_THAT(log, ElementsAre("A down", "A begin", "A drag", "A up", "A click", "A end"));
}

TEST_F(PointerTest, DestroyedOrDisabledReceiverGetsNothing) {
    GameObject& parent = Listen(AddBox(screen, "Parent", kArea)).GetObject();
    EventTrigger& child = Listen(AddBox(parent, "Child", {{0, 0}, {400, 400}}));
    Press(kInside);
    child.SetEnabled(false);
    // The release is dropped, not handed on to the parent.
    Release();
    EXPECT_THAT(log, ElementsAre("Child down"));

    log.clear();
    // With the child's listener disabled, a press on the child reaches the parent.
    Press(kInside);
    parent.Destroy();
    // Steps a frame so that the destruction is carried out before the pointer moves on.
    StepFrames();
    MoveTo({300, 300});
    Release();
    EXPECT_THAT(log, ElementsAre("Parent down"));
}

TEST_F(PointerTest, FrontIsDecidedBySortingOrderThenBySiblingOrder) {
    GameObject& first = Listen(AddBox(screen, "First", kArea)).GetObject();
    Listen(AddBox(screen, "Second", kArea)).GetObject().SetTag("Tagged");
    // Of two siblings the later one is in front.
    EXPECT_EQ(PressedAt(kInside), "Second down");
    EXPECT_EQ(EventSystem::Raycast(kInside).at(0)->Tag(), "Tagged");

    Canvas& lifted = first.Add<Canvas>({.sortingOrder = 1});
    EXPECT_EQ(PressedAt(kInside), "First down");
    EXPECT_THAT(lifted.Raycast(kInside), ElementsAre(&first));

    // The sorting order outweighs the sibling order: as last sibling First would be in front, but
    // -1 puts it behind.
    lifted.SetSortingOrder(-1);
    first.GetTransform().SetAsLastSibling();
    EXPECT_EQ(PressedAt(kInside), "Second down");
}

TEST_F(PointerTest, TransparentCoverBlocksUnlessSwitchedOffClippedOrShrunk) {
    Listen(AddBox(screen, "A", kArea));
    GameObject& window = AddArea(screen, "Window", {{0, 0}, {300, 300}});
    CanvasGroup& group = window.Add<CanvasGroup>({.alpha = 0});
    GameObject& cover = AddBox(window, "Cover", kArea);
    // The cover takes the press although it is invisible, and it has no listener to log it.
    EXPECT_EQ(PressedAt(kInside), "nobody");
    EXPECT_TRUE(EventSystem::IsPointerOverUi());

    window.Add<RectClip>();
    // This point is on the cover but outside the window, which ends at 300. The clip stays on for
    // the checks below, and they use a point inside it.
    EXPECT_EQ(PressedAt({400, 400}), "A down");

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(PressedAt(kInside), "A down");
    // Each switch is set back, so that the next check depends on its own change alone.
    group.SetBlocksRaycasts(true);

    cover.GetTransform().SetLocalScale(0);
    EXPECT_EQ(PressedAt(kInside), "A down");
    cover.GetTransform().SetLocalScale(1);

    cover.Get<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(PressedAt(kInside), "A down");

    MoveTo({900, 900});
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(PointerTest, ButtonClicksOnlyWhenReleasedOnItAndInteractable) {
    CanvasGroup& group = screen.Add<CanvasGroup>();
    Button& button = AddBox(screen, "Button", kArea).Add<Button>();
    int clicks = 0;
    button.Clicked.Subscribe(button, [&] { ++clicks; });

    Press(kInside);
    EXPECT_TRUE(button.IsPressed());
    // Moving about within the button does not cost the click.
    MoveTo({450, 450});
    Release();
    EXPECT_EQ(clicks, 1);

    // Three attempts that must not count: released outside, button switched off, and group
    // switched off.
    Press(kInside);
    MoveTo({900, 900});
    Release();
    button.SetInteractable(false);
    Tap(kInside);
    button.SetInteractable(true);
    group.SetInteractable(false);
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointerTest, SceneListsOnlyWhatCanBeSeenAndReached) {
    Button& half = AddBox(screen, "HalfCovered", kArea).Add<Button>();
    AddBox(screen, "Covered", {{260, 100}, {400, 200}}).Add<Button>();
    // Hides Covered entirely and HalfCovered from x = 250 on, including its centre at 300. The
    // target's point must therefore lie in the strip that is left.
    AddBox(screen, "Cover", {{250, 0}, {600, 600}});
    AddBox(screen, "Off", {{700, 100}, {800, 200}}).Add<Button>().SetInteractable(false);
    // Begins at 1100, beyond the screen's width of 1080.
    AddBox(screen, "OffScreen", {{1100, 100}, {1200, 200}}).Add<Button>();
    AddArea(screen, "Shown", kArea).Add<Text>({.text = "<b>Hi</b>"});
    AddArea(screen, "Faded", kArea).Add<Text>({.text = "Faded", .color = kClear});
    AddArea(screen, "Away", {{0, -300}, {100, -200}}).Add<Text>({.text = "Away"});

    EXPECT_THAT(UiScene().VisibleTexts(), ElementsAre("Hi"));
    const std::vector<UiScene::Target> targets = UiScene().Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].name, "HalfCovered");
    // Proves that the point given really reaches the button and not what covers it.
    Press(targets[0].point);
    EXPECT_TRUE(half.IsPressed());

    screen.SetActive(false);
    EXPECT_THAT(UiScene().Targets(), IsEmpty());
}

}  // namespace
