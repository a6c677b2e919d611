/*
 * Runs the ad layer against a scripted network on a stepped clock and checks when interstitials,
 * rewarded videos and the banner may show. Cooldowns are compared with the real time since launch,
 * so tests step to moments on that clock. ScriptOf sets how loading or showing a format ends, and
 * calling Launch and SettleConsent apart leaves room to script failures before the ads start.
 * Endings are gathered from the controller's events, in the order they are raised.
 */
#include "engine/core/Log.h"
#include "sdk/ads/ZorbAd.h"
#include "support/SdkTest.h"

using testing::ElementsAre;

namespace {

class AdsTest : public SdkTest {
protected:
    // Takes a moment on the real clock, not a duration: StepTo(121) at 119 steps 2 seconds. The
    // moment must not have passed already.
    void StepTo(double realSeconds) { StepSeconds(realSeconds - Time::Real()); }

    // Needs an expired cooldown and a loaded ad. The game stays paused while the ad is open and
    // runs on within a frame of Close.
    void WatchInterstitial() {
        ASSERT_EQ(Ads().StartInterstitial(), "AdStarted");
        StepSeconds(1);
        EXPECT_TRUE(runtime->IsPaused());
        Tap("Close");
        StepFrames();
        EXPECT_FALSE(runtime->IsPaused());
    }
};

TEST_F(AdsTest, InterstitialsArePostponedInTheFirstSessionAndKeptApartAfterwards) {
    LaunchWithAds();
    // 119 and 121 enclose the 120 seconds that a first session waits. After an ad has been watched
    // the wait is 30 seconds.
    StepTo(119);
    EXPECT_EQ(Ads().StartInterstitial(), "OnCooldown");
    StepTo(121);
    WatchInterstitial();
    EXPECT_NEAR(Ads().RemainingInterstitialCooldown(), 30, 0.1);
    EXPECT_EQ(Ads().StartInterstitial(), "OnCooldown");

    Restart();
    LaunchWithAds();
    // In the second session the clock starts anew and the wait is 30 seconds from launch. The
    // count of shown ads carries over, hence 2 at the end.
    StepTo(29);
    EXPECT_EQ(Ads().StartInterstitial(), "OnCooldown");
    StepTo(31);
    WatchInterstitial();
    EXPECT_EQ(ZorbAdController::ShownInterstitialCount(), 2);
}

TEST_F(AdsTest, ALateRemoteCooldownCountsFromLaunchAndAVideoPutsItOff) {
    SetRemoteSettings(R"({"postponeInterstitialsOnFirstSession": 60})");
    LaunchWithAds();
    // The time already passed is taken off the 60 seconds, so the wait does not start over when
    // the setting arrives.
    EXPECT_NEAR(Ads().RemainingInterstitialCooldown(), 60 - Time::Real(), 0.1);

    Ads().StartRewarded("Bonus");
    StepSeconds(5);
    // Without the video this would be 60 minus the time passed; the video moves the end of the
    // cooldown back by 3.2 seconds.
    EXPECT_NEAR(Ads().RemainingInterstitialCooldown(), 60 + 3.2 - Time::Real(), 0.1);
}

TEST_F(AdsTest, TwoRequestsInOneStepShowOneInterstitialAndAFailedOneCostsNoCooldown) {
    LaunchWithAds();
    std::vector<AdUserResult> endings;
    ZorbAdController::AdFinished().Subscribe(this, [&](AdFormat, AdUserResult result) { endings.push_back(result); });
    Ads().RemoveInterstitialCooldown();
    Network().ScriptOf(AdFormat::Interstitial).showFails = true;
    // The first request is accepted although its show is scripted to fail; the second is refused
    // because it comes in the same step. Only one Error is recorded, so the refused request raises
    // no ending of its own.
    EXPECT_EQ(Ads().StartInterstitial(), "AdStarted");
    EXPECT_EQ(Ads().StartInterstitial(), "AdFailed");
    StepSeconds(1);

    Network().ScriptOf(AdFormat::Interstitial).showFails = false;
    // Starting at once is the proof that the failed ad set no cooldown.
    WatchInterstitial();
    EXPECT_THAT(endings, ElementsAre(AdUserResult::Error, AdUserResult::Watched));
    EXPECT_EQ(ZorbAdController::ShownInterstitialCount(), 1);
}

TEST_F(AdsTest, FailedLoadsAreRetriedAndTheBannerShowsOnlyWhenWanted) {
    Launch();
    // Scripted before consent is settled, so that the very first loads already fail.
    Network().ScriptOf(AdFormat::Banner).load = AdNetworkResult::NoFill;
    Network().ScriptOf(AdFormat::Interstitial).load = AdNetworkResult::Fail;
    std::vector<double> bannerTries;
    ZorbAdController::AdRequestResult().Subscribe(this, [&](AdFormat format, AdNetworkResult result) {
        // Videos and successful loads are left out, which keeps the list to failed banner tries.
        if (format == AdFormat::RewardedVideo || result == AdNetworkResult::Fill) return;
        EXPECT_EQ(result, Network().ScriptOf(format).load);
        if (format == AdFormat::Banner) bannerTries.push_back(Time::Real());
    });
    SettleConsent();
    StepSeconds(50);
    // The gaps grow by 5 seconds: 10, 15 and 20. The tries fall at about 0, 10, 25 and 45 seconds,
    // and a fifth would come only at 70.
    ASSERT_EQ(bannerTries.size(), 4u);
    for (int retry = 1; retry <= 3; ++retry)
        EXPECT_NEAR(bannerTries[retry] - bannerTries[retry - 1], 5 + 5 * retry, 0.2);

    Network().ScriptOf(AdFormat::Banner).load = Network().ScriptOf(AdFormat::Interstitial).load = AdNetworkResult::Fill;
    ASSERT_TRUE(StepUntil([] { return Ads().IsBannerReady(); }));
    EXPECT_TRUE(Ads().IsInterstitialReady());
    // A loaded banner stays hidden until it is asked for.
    EXPECT_FALSE(Network().IsBannerShown());
    Ads().ToggleBannerVisibility(true);
    EXPECT_TRUE(Network().IsBannerShown());

    platform.device.online = false;
    // Gives the loss of the connection time to be noticed before the banner is asked for again.
    StepSeconds(1.1f);
    Ads().ToggleBannerVisibility(true);
    EXPECT_FALSE(Network().IsBannerShown());
}

TEST_F(AdsTest, ASecondVideoRequestTakesOverTheWaitWithItsOwnTimeOut) {
    Launch();
    Video().load = AdNetworkResult::NoFill;
    SettleConsent();
    std::vector<std::string> trace;
    ZorbAdController::AdFinished().Subscribe(this,
                                             [&](AdFormat, AdUserResult result) { trace.push_back(ToText(result)); });
    ZorbAdController::RewardedVideoFinished().Subscribe(
        this, [&](const std::string& reason, AdUserResult, const EventParameters&) { trace.push_back(reason); });

    Ads().StartRewarded("first");
    StepSeconds(4);
    Ads().StartRewarded("second");
    StepSeconds(3);
    // A video can load 7 seconds after the first request but only 3 after the second, so a wait
    // still timed from the first could be over by now. One ending arrives, with the second
    // request's reason.
    Video().load = AdNetworkResult::Fill;
    StepSeconds(15);
    EXPECT_THAT(trace, ElementsAre("Watched", "second"));
    EXPECT_EQ(OpenOverlay(), "");
}

TEST_F(AdsTest, TheAppKeyIsNeverLoggedAndIsEmptyOnAPlatformWithoutOne) {
    ZorbLog::SetDebugModeOn(true);
    // Limits what is printed, while Written still passes on the lower lines that the check below
    // needs.
    Log::SetLeastPrinted(LogType::Exception);
    std::string log;
    Log::Written().Subscribe(this, [&](LogType, const std::string& line) { log += line; });
    LaunchWithAds();
    EXPECT_EQ(Network().AppKey(), kAdAppKey);
    // Proves that the line about the start was caught, without which the missing key would show
    // nothing.
    EXPECT_THAT(log, testing::HasSubstr("has been initialized with"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(kAdAppKey)));

    for (const DevicePlatform other : {DevicePlatform::IPhone, DevicePlatform::Other}) {
        // Set before the restart, so that the next launch already sees the other platform.
        platform.device.platform = other;
        Restart();
        LaunchWithAds();
        EXPECT_EQ(Network().AppKey(), "");
    }
}

}  // namespace
