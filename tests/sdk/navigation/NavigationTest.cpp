/*
 * Builds a small scene with panels, popups and overlays on three stacked canvases and drives it
 * through Nav. Panels replace one another, popups wait in a stack and a queue, and overlays lie
 * above both. BlackenManager moves one dimming image between the popup and overlay canvases,
 * behind whichever screen is on top. The tests write popup events and their own callbacks to a
 * shared trace and compare its order, letting enough real time pass for a screen to finish opening
 * or closing before they go on.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/navigation/AsyncPopupView.h"
#include "sdk/navigation/BlackenManager.h"
#include "sdk/navigation/Nav.h"
#include "support/RuntimeTest.h"

using testing::ElementsAre;

namespace {

// One view class may serve only one content type.
template <int>
struct TestPanel : PanelView {};
template <int>
struct TestPopup : PopupView {};
template <int>
struct TestOverlay : OverlayView {};

struct AnimatedPanel : PanelView, IPanelAnimationsHandler {
    // This never turns true by itself, so popups wait behind the panel until a test raises
    // AllAnimationsFinished.
    bool IsAnimationsFinished() const override { return false; }
};

struct SlowPopup : AsyncPopupView {
    bool CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>&) override { return allowed; }
    // The wait is in real seconds because game time stands still here; a wait in game time would
    // never end.
    Routine InitializeContent() override { co_await Wait::RealSeconds(2); }
    bool allowed = true;
};

/// All of it runs at time scale 0.
class NavigationTest : public RuntimeTest, public Tracked {
protected:
    NavigationTest() {
        // The scene has to exist before the subscriptions below, since Nav::Popup() refers to the
        // manager that Build() adds.
        Scene::Instantiate("Navigation", [this](GameObject& root) { Build(root); });
        Time::SetScale(0);
        StepFrames();
        Nav::Popup().Opened.Subscribe(this, [this](const std::string& type) { trace.push_back(type); });
        Nav::Popup().AllPopupsClosed.Subscribe(this, [this] { trace.push_back("all closed"); });
    }

    // The object is switched off before the view is added, so a defined screen stays hidden until
    // its manager opens it.
    template <class View>
    static void Define(ContentManagerBase& manager, const std::string& type) {
        GameObject& object = RectTransform::Create(manager.GetObject(), type, kFillParent).GetObject();
        object.SetActive(false);
        manager.AddDefinition(type, object.Add<View>());
    }

    void Build(GameObject& root) {
        auto& panels = Canvas::Create(root, "Panels", 1).GetObject().Add<PanelManager>();
        // The rules are spread over the popups so that each can be tested alone: Shop holds back
        // A, C may wait only once, and C leaves the background clear.
        auto& popups = Canvas::Create(root, "Popups", 2)
                           .GetObject()
                           .Add<PopupManager>({
                               .panelBlackList = {{"Shop", {"A"}}},
                               .noDuplicateList = {"C"},
                               .popupsWithTransparentBackground = {"C"},
                           });
        auto& overlays = Canvas::Create(root, "Overlays", 3).GetObject().Add<OverlayManager>({});
        Define<TestPanel<0>>(panels, "MainMenuPanel");
        Define<TestPanel<1>>(panels, "Shop");
        Define<AnimatedPanel>(panels, "Animated");
        Define<TestPopup<0>>(popups, "A");
        Define<TestPopup<1>>(popups, "B");
        Define<TestPopup<2>>(popups, "C");
        Define<SlowPopup>(popups, "Slow");
        Define<TestOverlay<0>>(overlays, "LoadingOverlay");
        Define<TestOverlay<1>>(overlays, "Notice");

        dimming = RectTransform::Create(popups.GetObject(), "Dimming", kFillParent)
                      .GetObject()
                      .Add<Image>({.color = kWhite.WithAlpha(0.7f)});
        dimming->GetObject().SetActive(false);
        coins = panels.GetObject().AddChild("Coins").GetTransform();
        // B gets its own dimming strength and coins stay usable under A. Other popups use the
        // image's own alpha of 0.7, except C, which is listed as transparent.
        auto& blacken = root.Add<BlackenManager>({popups.GetTransform(), overlays.GetTransform(), dimming});
        blacken.SetPopupAlpha("B", 0.4f);
        blacken.AddNonBlockedObject(*coins, {"A"});
    }

    void Settle() { StepSeconds(0.7f); }
    void ClosePopups(int count) {
        // Each close has to run its course before the next, or the following popup would not be
        // open yet to receive it.
        for (int closed = 0; closed < count; ++closed) {
            Nav::Popup().Close();
            Settle();
        }
    }

    /// The canvas that the dimming is at the back of.
    std::string DimmedLayer() const {
        if (!dimming->GetObject().IsActiveSelf()) return "none";
        EXPECT_EQ(dimming->GetTransform().SiblingIndex(), 0);
        return dimming->GetTransform().Parent()->GetObject().Name();
    }

    Ref<Image> dimming;
    Ref<Transform> coins;
    std::vector<std::string> trace;
};

TEST_F(NavigationTest, OnePanelIsOpenAtATimeAndNoneReportsOpened) {
    const auto params = std::make_shared<PanelParams>("MainMenuPanel");
    params->SetOpenCallback(this, [this] { trace.push_back("opened"); });
    params->SetCloseCallback(this, [this](bool) { trace.push_back("closed"); });
    Nav::Panel().ChangePanel(params);
    // Open() does not replace a panel that is already open; only ChangePanel() does. Changing to
    // the panel that is open does nothing.
    EXPECT_FALSE(Nav::Panel().Open("Shop"));
    Nav::Panel().ChangePanel("MainMenuPanel");
    EXPECT_EQ(Nav::Panel().ActiveContentType(), "MainMenuPanel");

    Nav::Panel().ChangePanel("Shop");
    // The old panel goes at once and the new one comes a little later, so for a moment no view is
    // active.
    EXPECT_FALSE(Nav::Panel().ActiveView());
    StepFrames(2);
    EXPECT_TRUE(Nav::Panel().GetDefinition<TestPanel<1>>().GetObject().IsActiveSelf());
    EXPECT_FALSE(Nav::Panel().PreviousPanelView()->GetObject().IsActiveSelf());
    EXPECT_THAT(trace, ElementsAre("closed"));
    EXPECT_THROW(Nav::Panel().GetPanelView("Unknown"), std::invalid_argument);

    // Going back and forth must leave the number of subscriptions where it was. A rise would mean
    // that a change of panel leaves handlers behind.
    const int subscriptions = runtime->Counters().subscriptions;
    for (const char* type : {"MainMenuPanel", "Shop", "MainMenuPanel", "Shop"}) {
        Nav::Panel().ChangePanel(type);
        StepFrames(2);
    }
    EXPECT_EQ(runtime->Counters().subscriptions, subscriptions);
}

TEST_F(NavigationTest, StackedPopupsGoBeforeQueuedOnesAndDuplicatesAndUnknownOnesHoldNobodyUp) {
    Nav::Popup().Register("A");
    Settle();
    Nav::Popup().Register("Unknown", NavigationType::Queue);
    Nav::Popup().Register("A", NavigationType::Queue);
    Nav::Popup().Register("C", NavigationType::Queue);
    Nav::Popup().Register("C", NavigationType::Queue);
    Nav::Popup().Register("B", NavigationType::Stack);
    // B was stacked and goes before the whole queue. The unknown type is skipped, A may come a
    // second time because only C is barred from waiting twice, and the second C was dropped. That
    // leaves four popups to close: A, B, A and C.
    ClosePopups(4);
    EXPECT_THAT(trace, ElementsAre("A", "B", "A", "C", "all closed"));
}

TEST_F(NavigationTest, APopupReportsItsResultOnceHoweverItIsClosed) {
    const Action ways[] = {
        [] { Nav::Popup().Close(); },
        [] { Nav::Popup().Close(), Nav::Popup().Close(); },
        [] { Nav::Popup().Close(), Nav::Popup().CloseNow(); },
    };
    for (const Action& close : ways) {
        trace.clear();
        const auto params = std::make_shared<PopupParams>("A");
        params->SetCloseCallback(this, [this](bool success) { trace.push_back(success ? "yes" : "no"); });
        Nav::Popup().Open(params)->SetIsSuccess(true);
        // Three frames are too few for the opening to finish, so Opened is not raised and no "A"
        // appears in the trace.
        StepFrames(3);
        // Closing a type that is not the open one must change nothing.
        Nav::Popup().Close("B");
        close();
        Settle();
        EXPECT_THAT(trace, ElementsAre("yes", "all closed")) << "closed while it was opening, it never opened";
    }
}

TEST_F(NavigationTest, TheCloseButtonIsThereOnlyWhileThePopupIsFullyOpen) {
    const Ref<PopupView> popup = Nav::Popup().GetPopupView("A");
    Button& close = RectTransform::Create(popup->GetObject(), "Close", {}).GetObject().Add<Button>();
    popup->SetCloseButton(close);
    Nav::Popup().Open("A");
    EXPECT_FALSE(close.GetObject().IsActiveSelf());
    Settle();
    close.Clicked.Raise();
    // The button goes as soon as closing begins, so a second click cannot land on it.
    EXPECT_FALSE(close.GetObject().IsActiveSelf());
    Settle();
    EXPECT_THAT(trace, ElementsAre("A", "all closed"));

    // Only the popup that was closed last can be restored, and that was A.
    EXPECT_FALSE(Nav::Popup().Restore("B"));
    EXPECT_TRUE(Nav::Popup().Restore("A"));
    Settle();
    EXPECT_TRUE(close.GetObject().IsActiveInHierarchy());
}

TEST_F(NavigationTest, APopupWaitsForAPanelThatBlacklistsItUnlessItIsForced) {
    Nav::Panel().Open("Shop");
    Nav::Popup().Register("A", NavigationType::Queue);
    Settle();
    EXPECT_THAT(trace, ElementsAre());
    Nav::Panel().ChangePanel("MainMenuPanel");
    Settle();
    ClosePopups(1);

    Nav::Panel().ChangePanel("Shop");
    Settle();
    // The last argument forces the popup, so it opens over Shop despite the blacklist.
    Nav::Popup().Register(std::make_shared<PopupParams>("A", NavigationType::Queue, true));
    Settle();
    EXPECT_THAT(trace, ElementsAre("A", "all closed", "A"));
}

TEST_F(NavigationTest, APopupWaitsForTheMasterSwitchAndForThePanelsAnimations) {
    Nav::Popup().SetShouldOpenPopup(false);
    Nav::Popup().Register("B");
    Settle();
    // The panel opens while the switch is still off. The other way round, B would open as soon as
    // the switch went on and never meet the animations.
    Nav::Panel().Open("Animated");
    Nav::Popup().SetShouldOpenPopup(true);
    Settle();
    EXPECT_THAT(trace, ElementsAre());
    Nav::Panel().GetDefinition<AnimatedPanel>().AllAnimationsFinished.Raise(false);
    Settle();
    EXPECT_THAT(trace, ElementsAre("B"));
}

TEST_F(NavigationTest, OverlaysRefuseQueueOrReplaceAndReportClosedOnce) {
    OverlayManager& overlays = Nav::Overlay();
    const Ref<ContentBase> notice = overlays.Open("Notice");
    notice->Closed.Subscribe(this, [this] { trace.push_back("notice closed"); });
    EXPECT_FALSE(overlays.Open("LoadingOverlay"));
    // Unlike Open(), which is refused while Notice is up, Register() puts the overlay in the
    // queue.
    overlays.Register("LoadingOverlay");
    overlays.Close();
    StepFrames(3);
    // Notice is still closing at this point. The second call must neither report it closed again
    // nor take away the overlay that comes next.
    overlays.Close();
    Settle();
    EXPECT_EQ(overlays.ActiveContentType(), "LoadingOverlay");
    EXPECT_THAT(trace, ElementsAre("notice closed"));

    // Given a params object, Open() replaces the active overlay at once and does not refuse.
    overlays.Open(std::make_shared<OverlayParams>("Notice"));
    EXPECT_FALSE(overlays.GetOverlayView("LoadingOverlay")->GetObject().IsActiveSelf());
    Settle();
    EXPECT_EQ(overlays.ActiveView(), notice);
}

TEST_F(NavigationTest, TheDimmingStaysRightBehindTheTopmostScreen) {
    Nav::Popup().Register("A", NavigationType::Queue);
    Nav::Popup().Register("B", NavigationType::Queue);
    Nav::Popup().Register("C", NavigationType::Queue);
    Settle();
    EXPECT_EQ(DimmedLayer(), "Popups");
    // While A is open, the coins hang under the dimming image and not under the panels. Once an
    // overlay is on top they return to their old parent.
    EXPECT_EQ(coins->Parent(), &dimming->GetTransform());

    Nav::Overlay().Open("Notice");
    EXPECT_EQ(DimmedLayer(), "Overlays");
    EXPECT_EQ(coins->Parent(), &Nav::Panel().GetTransform());
    Nav::Overlay().Close();
    Settle();
    EXPECT_EQ(DimmedLayer(), "Popups");
    EXPECT_FLOAT_EQ(dimming->Alpha(), 0.7f);

    // B is still to come, so the dimming must not flicker off in the gap.
    Nav::Popup().CloseNow();
    EXPECT_EQ(DimmedLayer(), "Popups") << "between two popups";
    Settle();
    EXPECT_FLOAT_EQ(dimming->Alpha(), 0.4f);
    ClosePopups(1);
    EXPECT_EQ(dimming->Alpha(), 0);
    EXPECT_THAT(EventSystem::Raycast({10, 10}), ElementsAre(&dimming->GetObject())) << "clear, but it still blocks";
    ClosePopups(1);
    EXPECT_EQ(DimmedLayer(), "none");
}

TEST_F(NavigationTest, AnAsyncPopupLoadsBehindTheOverlayOrGivesUp) {
    Nav::Popup().Open("Slow");
    StepSeconds(1);
    EXPECT_EQ(Nav::Overlay().ActiveContentType(), "LoadingOverlay");
    EXPECT_FALSE(Nav::Popup().ActiveView()->GetObject().IsActiveSelf());
    StepSeconds(2);
    EXPECT_FALSE(Nav::Overlay().ActiveView());
    ClosePopups(1);
    EXPECT_THAT(trace, ElementsAre("Slow", "all closed"));

    // Three ways to fail: a limit of 1 second against a load of 2, a close during the load, and a
    // condition that is not met. The last has to stay last, because it leaves allowed switched
    // off.
    const Action failures[] = {
        [] { Nav::Popup().Open(std::make_shared<AsyncPopupParams>("Slow", 1)); },
        [] { Nav::Popup().Open("Slow"), Nav::Popup().CloseNow(); },
        [] {
            Nav::Popup().GetDefinition<SlowPopup>().allowed = false;
            EXPECT_FALSE(Nav::Popup().Open("Slow"));
        },
    };
    for (const Action& open : failures) {
        trace.clear();
        open();
        // Three seconds outlast the load, so content that finishes late would still show itself
        // here.
        StepSeconds(3);
        EXPECT_THAT(trace, ElementsAre("all closed"));
        EXPECT_FALSE(Nav::Popup().GetPopupView("Slow")->GetObject().IsActiveSelf());
        EXPECT_EQ(DimmedLayer(), "none");
    }
}

TEST_F(NavigationTest, TheBackButtonLeadsToTheMenuAndQuitsOnAQuickSecondPress) {
    Nav::Panel().Open("Shop");
    Nav::HandleEscapeButton();
    Settle();
    Nav::HandleEscapeButton();
    // The pause lets the press before it lapse. The next press counts as a first one again, and
    // only the one right after it quits.
    StepSeconds(1.1f);
    Nav::HandleEscapeButton();
    EXPECT_FALSE(runtime->IsQuitRequested());
    Nav::HandleEscapeButton();
    EXPECT_TRUE(runtime->IsQuitRequested());
}

}  // namespace
