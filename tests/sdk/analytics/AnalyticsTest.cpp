/*
 * Shows ads and raises events, then checks what reached the service and the four receivers named
 * engine, attribution, social and crash. What was sent stays recorded across a Restart, so the
 * counts cover the whole test and show what is reported once an install. Impressions feed revenue
 * events, running milestones and a session report; the last two go out only at a flush, which a
 * test has to bring about by letting time pass, pausing or restarting.
 */
#include "engine/core/Log.h"
#include "sdk/ads/ZorbAd.h"
#include "sdk/analytics/ZorbAnalyticsController.h"
#include "sdk/analytics/ZorbGMAppsFlyerController.h"
#include "sdk/gamemaster/ZorbGmConfig.h"
#include "support/SdkTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class AnalyticsTest : public SdkTest {
protected:
    /// The impression records of every session report so far, as text.
    std::string ReportedSessions() {
        // The pause, the resume and the 31 seconds after them bring out the pending report, so
        // each call also moves the clock on.
        runtime->SetPaused(true);
        runtime->SetPaused(false);
        StepSeconds(31);
        std::string text;
        for (const HttpRequest& request : RequestsTo("/updateSessionData")) {
            for (const auto& [name, value] : request.form) text += value;
        }
        // The records are JSON inside a form field, with their quotes escaped; without the
        // backslashes they can be matched as plain text.
        std::erase(text, '\\');
        return text;
    }

    // Returns the newest event as JSON, or a readable note, so a failed comparison shows that
    // nothing was sent.
    std::string Last(std::string_view receiver, std::string_view event) const {
        const std::vector<Json> sent = Sent(receiver, event);
        return sent.empty() ? "(never sent)" : WriteJson(sent.back());
    }

    // Raises the tracked impression directly, so milestones can be tested without playing an ad.
    static void Earn(double dollars) { ZorbAd::ImpressionTracked().Raise({.AdUnit = "banner", .Revenue = dollars}); }

    // Lists a suffix as many times as its event was sent, so a repeated milestone shows up twice.
    // The order is that of the amounts, not of the sending.
    std::vector<std::string> MilestonesOf(std::string_view receiver) const {
        std::vector<std::string> reached;
        for (const std::string suffix : {"_03", "_05", "_10", "_20", "_50", "_100"}) {
            reached.insert(reached.end(), Sent(receiver, "revenue_reached" + suffix).size(), suffix);
        }
        return reached;
    }
};

TEST_F(AnalyticsTest, AVideosImpressionReachesTheServiceAndEveryReceiver) {
    LaunchWithAds();
    // This is 1/64, which a double holds exactly, so the expected texts need no rounding. The
    // session report gives it times 10000, as 156.25.
    Video().revenue = 0.015625;
    Ads().StartRewarded("bubble", {{"Pack", 3}});
    StepSeconds(4);

    EXPECT_THAT(ReportedSessions(), HasSubstr(R"("n":"placeholder","f":"rewarded_video","c":1,"r":156.25)"));
    EXPECT_THAT(Last("attribution", "ad_revenue"),
                HasSubstr(R"("ad_unit":"rewarded_video","ad_network":"placeholder","revenue":"0.015625")"));
    EXPECT_EQ(Last("social", "purchase"), R"({"amount":0.015625,"currency":"USD"})");
    EXPECT_THAT(Last("crash", "ad_impression"), HasSubstr(R"("currency":"USD","value":0.015625)"));
    // The impression itself is checked first, since two events that were never sent would also
    // compare equal.
    EXPECT_EQ(Last("crash", "custom_ad_impression"), Last("crash", "ad_impression"));
    EXPECT_EQ(Last("engine", "mobile_content_view"), R"({"content_type":"rewarded_video","currency_type":"USD"})");

    for (const char* receiver : {"attribution", "social", "crash", "engine"}) {
        EXPECT_THAT(Sent(receiver, "RewardedShow"), SizeIs(1)) << receiver;
    }
    // The engine gets the extra Pack value and a numeric result; the attribution receiver gets no
    // Pack and the result as a word.
    EXPECT_EQ(Last("engine", "RewardedVideoDetails"), R"({"Pack":3,"Reason":"bubble","Result":0})");
    EXPECT_EQ(Last("attribution", "RewardedVideoDetails"), R"({"Reason":"bubble","Result":"Watched"})");
}

TEST_F(AnalyticsTest, OddImpressionsAndResultsAreSifted) {
    LaunchWithAds();
    // The launch may already have sent some views, so the test compares with this count.
    const std::size_t views = Sent("engine", "mobile_content_view").size();
    // This impression names no ad unit, so it must be left out of both the views and the session
    // report.
    Network().ImpressionDataReady.Raise({.adNetwork = "nameless", .revenue = 1});
    EXPECT_THAT(Sent("engine", "mobile_content_view"), SizeIs(views));
    // The engine is told Interstitial for this unit, while the session report keeps Fullscreen.
    // BIDDING in the instance name, in whatever case, adds advancedbidding to the network's name
    // there.
    Network().ImpressionDataReady.Raise({.adUnit = "Fullscreen", .adNetwork = "net", .instanceName = "MyBIDDING"});
    EXPECT_THAT(Last("engine", "mobile_content_view"), HasSubstr(R"("content_type":"Interstitial")"));

    Ads().StartRewarded("");
    const std::string sessions = ReportedSessions();
    EXPECT_THAT(sessions, HasSubstr(R"("n":"netadvancedbidding","f":"Fullscreen","c":1,"r":0.0)"));
    EXPECT_THAT(sessions, testing::Not(HasSubstr("nameless")));
    EXPECT_THAT(Sent("engine", "RewardedVideoDetails"), IsEmpty());
    EXPECT_THAT(Sent("attribution", "RewardedVideoDetails"), IsEmpty());

    // With no video to load, the request below is given up within the 6 seconds, and each of the
    // two events for that is sent once.
    Video().load = AdNetworkResult::NoFill;
    StepSeconds(1);
    Ads().StartRewarded("bubble");
    StepSeconds(6);
    EXPECT_THAT(Sent("attribution", "RewardedNotReady"), SizeIs(1));
    EXPECT_THAT(Sent("engine", "BannerWatched"), SizeIs(1));
}

TEST_F(AnalyticsTest, RevenueMilestonesFireAtAFlushAndOnceAnInstall) {
    LaunchWithAds();
    // Neither amount reaches 0.03 alone, but together they make 0.035. The event still waits for
    // the flush during the 10 seconds.
    Earn(0.02);
    Earn(0.015);
    EXPECT_THAT(MilestonesOf("social"), IsEmpty());
    StepSeconds(10);
    EXPECT_THAT(MilestonesOf("social"), ElementsAre("_03"));

    // Brings the sum to 0.055, past 0.05. Restarting at once leaves no time for the timed flush.
    Earn(0.02);
    Restart();
    EXPECT_THAT(MilestonesOf("social"), ElementsAre("_03", "_05")) << "losing focus flushes";
    LaunchWithAds();
    // The sum kept over the restart grows to 2.455, so a single flush has to send the four
    // remaining milestones, each once.
    Earn(1.2);
    Earn(1.2);
    StepSeconds(10);
    for (const char* receiver : {"attribution", "social", "crash"}) {
        EXPECT_THAT(MilestonesOf(receiver), ElementsAre("_03", "_05", "_10", "_20", "_50", "_100")) << receiver;
    }
}

TEST_F(AnalyticsTest, FirstTimeEventsAndTheAttributionAreReportedOnceAnInstall) {
    for (int launch = 0; launch < 2; ++launch) {
        LaunchWithAds();
        ZorbAnalyticsController::ReportFirstLevelCompleted();
        Restart();
    }
    EXPECT_THAT(Sent("engine", "FirstOpen"), SizeIs(1));
    EXPECT_THAT(Sent("engine", "FirstLevelCompleted"), SizeIs(1));
    EXPECT_THAT(Sent("attribution", "FirstSession"), ElementsAre(Json{{"Source", "Organic"}}));
    // Unlike the events above, this one belongs to each launch, so two launches give two.
    EXPECT_THAT(Sent("social", "activate_app"), SizeIs(2));
    EXPECT_THAT(RequestsTo("/updatePlayerAppsFlyerAttributes"), SizeIs(1));

    // Imitates an install that knows only the older key. Its presence is enough, even with the
    // value 0, to hold the event back.
    platform.preferences.Delete("gmFirstLevelCompleted");
    platform.preferences.SetInt("facebookFirstLevelCompleted", 0);
    LaunchWithAds();
    ZorbAnalyticsController::ReportFirstLevelCompleted();
    EXPECT_THAT(Sent("engine", "FirstLevelCompleted"), SizeIs(1)) << "an older install has reported it already";
}

TEST_F(AnalyticsTest, ConversionDataIsCleanedAndStoredOnlyOnTheFirstLaunch) {
    LaunchWithAds();
    ZorbGMAppsFlyerController& attribution = *ZorbGMAppsFlyerController::Instance();
    std::vector<bool> checks;
    attribution.DeeplinkCheckCompleted.Subscribe(this, [&](bool hasStatus) { checks.push_back(hasStatus); });

    // A first launch: the data is stored without is_first_launch and click_time and with the
    // device's id added.
    attribution.onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":true,"click_time":1,"media":"m"})");
    EXPECT_FALSE(attribution.IsDeeplinkSession());
    // The status is not a text and the flag not a boolean. The check reports false, the session
    // counts as a deeplink session, and the stored data stays as it was.
    attribution.onConversionDataSuccess(R"({"af_status":7,"is_first_launch":"yes"})");
    EXPECT_TRUE(attribution.IsDeeplinkSession());
    // Text that cannot be parsed raises no check at all, so the list stays at two.
    attribution.onConversionDataSuccess("[garbage");
    EXPECT_THAT(checks, ElementsAre(true, false));
    EXPECT_EQ(ZorbGm::Config().ConversionData(),
              R"({"af_status":"Organic","media":"m","appsFlyerId":"local-test-device"})");
}

TEST_F(AnalyticsTest, CrashReportsCarryThePlayerTheLogAndTheLastFiveScreens) {
    LaunchWithAds();
    // Six screens for a list that keeps five: A drops out and B becomes the first.
    for (const char* screen : {"A", "B", "C", "D", "E", "F"})
        ContentManagerBase::ActiveContentTypeChanged().Raise(screen);
    Log::Info("crumb");

    // The list is JSON text inside the event and needs parsing of its own; the newest event holds
    // the latest state.
    const Json screens = ParseJson(Sent("crash", "custom_key").back()["navigation"].get<std::string>()).value();
    EXPECT_EQ(screens.size(), 5u);
    EXPECT_EQ(WriteJson(screens.front()), R"({"Name":"B","Index":1})");
    EXPECT_EQ(Last("crash", "log"), R"({"message":"crumb"})");
    EXPECT_EQ(Sent("crash", "user_id").at(0)["id"], std::to_string(ZorbGm::PlayerId()));
}

}  // namespace
