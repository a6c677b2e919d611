/*
 * Plays rewarded videos through a button against a simulated ad network and counts what comes of
 * them. A tap raises Clicked, which calls Press and so Watch, and the outcome arrives both in
 * AdResulted and in the callback given to Watch. Tests steer the network through Video() and let
 * time pass in steps. Finish closes most of them by proving that the game can be played again.
 */
#include "engine/physics/Colliders.h"
#include "engine/ui/Canvas.h"
#include "game/ui/RewardedButtonBehaviour3D.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"
#include "support/SdkTest.h"

using testing::ElementsAre;

namespace {

class RewardedButtonTest : public SdkTest {
protected:
    RewardedButtonTest() {
        LaunchWithAds();
        const Canvas& canvas = Canvas::Create(Scene::Create("Game"), "Panel", CanvasOrder::kPanels);
        button =
            RewardedButtons::Make(canvas, Place::Bottom({0, 600}, {400, 100}), {.reason = "Bonus", .name = "Watch"});
        // Counts taps that reach the button, whether or not a video follows. Tests that call Press
        // directly leave the count alone.
        button->RewardedButton().Clicked.Subscribe(this, [this] { ++clicks, Press(); });
        button->AdResulted.Subscribe(this, [this](bool watched) { results.push_back(watched); });
        ZorbAdController::AdStarted().Subscribe(this, [this] { ++videos; });
    }

    void Press() {
        // A watched video adds 1 and a forfeited one adds 0.
        button->Watch(this, [this](bool watched) { rewards += watched; });
    }

    void SetVideoLoad(AdNetworkResult load) {
        Video().load = load;
        StepSeconds(0.2f);
    }

    /// Lets every time-out pass, closes the notice that is expected, and checks that nothing is left on the screen.
    void Finish(const std::string& notice = "") {
        StepSeconds(12);
        EXPECT_EQ(OpenOverlay(), notice);
        if (!notice.empty()) Tap("Close");
        StepSeconds(1);
        EXPECT_EQ(OpenOverlay(), "");
        EXPECT_FALSE(runtime->IsPaused());
        const int before = clicks;
        // Must be read before the toggle below, which enables the button in any case. Only a
        // button that has paid its reward is expected to be disabled.
        const bool wasInteractable = button->IsInteractable();
        button->ToggleRewardedButton(true);
        // This tap starts another Watch, whose result takes longer than the tap, so a test can
        // still check the earlier results after Finish.
        Tap("Watch");
        EXPECT_EQ(clicks, before + 1) << "something still covers the game";
        EXPECT_EQ(wasInteractable, rewards == 0);
    }

    Ref<RewardedButtonBehaviour> button;
    std::vector<bool> results;
    int clicks = 0;
    int videos = 0;
    int rewards = 0;
};

TEST_F(RewardedButtonTest, AWatchedVideoPausesTheGameSwallowsTapsAndRewardsOnce) {
    Tap("Watch");
    StepSeconds(2.5f);
    EXPECT_TRUE(runtime->IsPaused());
    // Enabled again, so that only the cover over the game can be what swallows the next tap.
    button->ToggleRewardedButton(true);
    Tap("Watch");
    EXPECT_EQ(clicks, 1);
    // The video and the platform each hold the pause for themselves, and releasing one must not
    // release the other.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_TRUE(runtime->IsPaused()) << "the platform's resume does not uncover the game";
    EXPECT_THAT(results, ElementsAre());

    Finish();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedButtonTest, NothingCanBePressedBetweenTheVideosEndAndItsResult) {
    // Lies on the overlay layer, above the panel with the button, and records false when a tap
    // gets through to it.
    const Canvas& canvas = Canvas::Create(Scene::Create("Offer"), "Popup", CanvasOrder::kOverlays);
    Buttons::Decline(canvas, "Decline", Place::Sized({400, 100}), "No thanks").button->Clicked.Subscribe(this, [this] {
        results.push_back(false);
    });
    Tap("Watch");
    StepSeconds(1);
    // Keeps tapping across the end of the video. A gap before the result would let Decline in, and
    // false would come first. The limit keeps a result that fails to come from hanging the test.
    for (int taps = 0; taps < 200 && results.empty(); ++taps) Tap("Decline");
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(results.front());
    Finish();
}

TEST_F(RewardedButtonTest, ASkippedVideoForfeitsTheReward) {
    Tap("Watch");
    StepSeconds(1);
    Tap("Skip");
    Finish();
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(RewardedButtonTest, WithNoFillItWaitsBehindTheLoadingOverlayAndThenSaysSo) {
    SetVideoLoad(AdNetworkResult::NoFill);
    Tap("Watch");
    // The wait is still on at 4.5 seconds and over by 5.5, when the fill arrives too late to show
    // anything.
    StepSeconds(4.5f);
    EXPECT_EQ(OpenOverlay(), "LoadingOverlay");
    StepSeconds(1);
    SetVideoLoad(AdNetworkResult::Fill);
    StepSeconds(1);
    EXPECT_EQ(videos, 0) << "a fill after the time-out shows nothing";
    Finish("AdsNotReadyOverlay");
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(RewardedButtonTest, ALateFillShowsOneVideoHoweverOftenItWasAskedFor) {
    SetVideoLoad(AdNetworkResult::NoFill);
    Press();
    StepSeconds(2);
    // The second press joins the wait that is already running: one video, one result and one
    // reward, not two.
    Press();
    SetVideoLoad(AdNetworkResult::Fill);
    StepSeconds(12);
    EXPECT_EQ(videos, 1);
    Finish();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedButtonTest, AFillThatComesWhileAnotherOverlayClosesLeavesNoLoadingOverlay) {
    SetVideoLoad(AdNetworkResult::NoFill);
    Nav::Overlay().Open("NoInternetOverlay");
    // Set directly and not through SetVideoLoad, so no time passes between the fill and the press,
    // while the notice is still open.
    Video().load = AdNetworkResult::Fill;
    Press();
    Finish();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(RewardedButtonTest, AnErrorYieldsOneResultAndTheNotice) {
    Video().showFails = true;
    Tap("Watch");
    Finish("AdsNotReadyOverlay");
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(RewardedButtonTest, OfflineItOnlyOpensTheNoticeWhichTheConnectionClosesThroughItsManager) {
    platform.device.online = false;
    StepSeconds(1.1f);
    std::vector<bool> connections;
    // Offline, the attempt ends at the connection check: the callback hears false, but no attempt
    // is reported and AdResulted stays silent.
    button->StartRewarded([&](bool connected) { connections.push_back(connected); });
    StepSeconds(6);
    EXPECT_THAT(connections, ElementsAre(false));
    EXPECT_EQ(OpenOverlay(), "NoInternetOverlay");
    EXPECT_THAT(Sent("attribution", "RewardedAttempt"), ElementsAre());

    std::vector<std::string> closing;
    // Raised by the overlay manager, so it tells a proper closing from a notice that merely
    // vanishes.
    Nav::Overlay().Closing.Subscribe(this, [&](const std::string& type) { closing.push_back(type); });
    platform.device.online = true;
    Finish();
    EXPECT_THAT(closing, ElementsAre("NoInternetOverlay"));
    EXPECT_THAT(results, ElementsAre());
}

TEST_F(RewardedButtonTest, AVideoThatNeverStartsTimesOutUnlessTheAppWasPaused) {
    // Claims to have a video but does nothing to show one, so only the time-out can end the
    // attempt.
    struct StuckNetwork : AdMediation {
        bool IsRewardedVideoAvailable() const override { return true; }
    };
    ExternalSdk<AdMediation>::Install<StuckNetwork>();
    GameObject& object = Scene::Create("Table button");
    auto& pad = object.Add<RewardedButtonBehaviour3D>({.collider = object.Add<BoxCollider>({})});
    pad.AdResulted.Subscribe(this, [this](bool watched) { results.push_back(watched); });

    pad.StartRewarded();
    // The time-out lies at 5 seconds: 4.9 is too early and 5.1 is past it.
    StepSeconds(4.9f);
    EXPECT_FALSE(pad.IsInteractable());
    StepSeconds(0.2f);
    EXPECT_TRUE(pad.IsInteractable());

    pad.StartRewarded();
    runtime->SetPaused(true);
    StepSeconds(10);
    // The one result is from the first attempt. Ten seconds of pause have not timed out the
    // second.
    EXPECT_THAT(results, ElementsAre(false));
}

}  // namespace
