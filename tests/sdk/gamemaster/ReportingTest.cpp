/*
 * Plays short sessions and levels and checks what reaches the service and what stays queued in the
 * preferences. Playing time, ad impressions and level progress are sent separately, and each has
 * to survive failed sends and restarts without being lost or counted twice. The tests steer this
 * by scripting a path to fail or to stay unanswered, then clearing the script so that the service
 * in process accepts the retry. Totals are read from that service's own store, so they show what
 * was really booked.
 */
#include "sdk/gamemaster/SessionOutbox.h"
#include "sdk/gamemaster/ZorbGmPlayerProgress.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "support/ServiceTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kSessionData[] = "/updateSessionData";
constexpr char kConfirmation[] = "/updateSessionDataSuccess";
constexpr char kProgress[] = "/updatePlayerProgress";

class ReportingTest : public ServiceTest {
protected:
    // The key contains the current player id, so this is of use only after the start has brought
    // one.
    std::int64_t Total(const char* name) { return serviceStore.GetLong(ServicePlayers::Key(ZorbGm::PlayerId(), name)); }

    void PauseBriefly() {
        runtime->SetPaused(true);
        StepFrames(5);
        runtime->SetPaused(false);
    }

    void PlayLevel(float seconds, int status) {
        ZorbGm::PlayerProgress().StartProgress();
        StepSeconds(seconds);
        ZorbGm::PlayerProgress().StopProgress(status);
    }
};

TEST_F(ReportingTest, AFreshInstallReportsEveryThirtySecondsAndLeavesAdsOut) {
    StartGameMaster();
    StepSeconds(61);
    EXPECT_THAT(RequestsTo(kSessionData), SizeIs(2));
    EXPECT_THAT(RequestsTo(kConfirmation), SizeIs(2));
    EXPECT_EQ(Total("secondsPlayed"), 60);

    ZorbGm::Reporting().AdStarted();
    PauseBriefly();
    StepSeconds(40);
    ZorbGm::Reporting().AdFinished();
    StepSeconds(4);
    PauseBriefly();
    // 60 seconds were booked before the ad. To them come the 1 second left over from the 61 and
    // the 4 after the ad; the 40 during it are left out.
    EXPECT_EQ(Total("secondsPlayed"), 65);
    EXPECT_EQ(platform.preferences.GetString("gmSentImpressionData"), "{}");
    EXPECT_EQ(SessionOutbox::UnconfirmedKeys(), "");
}

TEST_F(ReportingTest, FailedSessionsPileUpAndGoInOneRequest) {
    StartGameMaster();
    scripted[kSessionData] = {.status = 503};
    for (int pause = 0; pause < 3; ++pause) {
        StepSeconds(2);
        PauseBriefly();
    }
    scripted.clear();
    StepSeconds(7);
    // Each failed pause left a record of 2 seconds. The retry carries all three, which gives the 6
    // below; the 7 seconds of waiting belong to a session that is still open.
    EXPECT_THAT(SentSessionDataContainer::FromText(FieldOf(RequestsTo(kSessionData).back(), "sessionData")).records,
                SizeIs(3));
    EXPECT_EQ(Total("secondsPlayed"), 6);
}

TEST_F(ReportingTest, ARetryThatFindsNothingLeftDoesNotEndTheRegularReports) {
    StartGameMaster();
    scripted[kSessionData] = {.status = 503};
    StepSeconds(2);
    PauseBriefly();
    scripted.clear();
    StepSeconds(2);
    // This pause delivers both sessions at once, so the retry still due from the first failure
    // finds an empty queue. The regular report after 30 seconds must come all the same: 2 + 2 + 30
    // = 34.
    PauseBriefly();

    StepSeconds(31);
    EXPECT_EQ(Total("secondsPlayed"), 34);
}

TEST_F(ReportingTest, ImpressionsMergeWithThoseAnEarlierRunLeft) {
    platform.device.online = false;
    StartGameMaster();
    ZorbGm::Reporting().SaveAdWatched(
        {.adNetwork = "net", .adUnitFormat = "banner", .watchCount = 1, .adRevenue = 1.5});
    Restart();
    StartGameMaster();
    ZorbGm::Reporting().SaveAdWatched(AdFormat::Interstitial);
    ZorbGm::Reporting().SaveAdWatched(AdFormat::Native);
    ZorbGm::Reporting().SaveAdWatched({.adNetwork = "net", .adUnitFormat = "banner", .watchCount = 1, .adRevenue = 2});

    // The two banner views share network and format, so they become one entry with count 2 and
    // revenue 1.5 + 2. The interstitial has no network and gets the text NaN, and the native ad
    // leaves no entry.
    EXPECT_EQ(platform.preferences.GetString("gmRawImpressionData"),
              R"({"impressionDataList":[{"g":"","n":"net","f":"banner","c":2,"r":3.5},)"
              R"({"g":"","n":"NaN","f":"interstitial","c":1,"r":0.0}]})");
    platform.device.online = true;
    StepSeconds(2);
    EXPECT_EQ(Total("adViews"), 3);
}

TEST_F(ReportingTest, AConfirmationClearsOnlyTheKeysItCarried) {
    StartGameMaster();
    // An entry without a response leaves the request hanging until the script changes. The first
    // confirmation is therefore still on its way, with the first key, when the second session adds
    // its own.
    scripted[kConfirmation] = std::nullopt;
    for (int pause = 0; pause < 2; ++pause) {
        StepSeconds(2);
        PauseBriefly();
    }
    const std::string sent = FieldOf(RequestsTo(kConfirmation).at(0), "keys");
    const std::string all = SessionOutbox::UnconfirmedKeys();
    scripted.clear();
    StepFrames(3);
    EXPECT_EQ(sent + "," + SessionOutbox::UnconfirmedKeys(), all);
}

TEST_F(ReportingTest, GarbageInTheQueuesIsDropped) {
    for (const char* key : {"gmRawImpressionData", "gmSentImpressionData", "gmPlayerProgress"}) {
        // One text spoils all three queues, since each finds its own lists filled with plain
        // numbers.
        platform.preferences.SetString(key, R"({"impressionDataList": [7], "m_keys": [1], "m_values": [2]})");
    }
    platform.preferences.SetInt("gmSessionDuration", -1000);
    StartGameMaster();
    PlayLevel(31, 1);
    StepSeconds(1);
    // Only the report at 30 seconds has been booked. Had the stored -1000 been added, the total
    // would be far below zero.
    EXPECT_EQ(Total("secondsPlayed"), 30);
    EXPECT_EQ(Total("won/L001"), 1);
}

TEST_F(ReportingTest, LegacyModeSendsCountersAtEachStopOnly) {
    scripted["/initialize"] = {
        .status = 200,
        .body = R"({"ServerReturnCode": "0", "playerId": 42, "gameSettings": "{\"legacyMarketingEnabled\": true}"})"};
    StartGameMaster();
    ZorbGm::Reporting().SaveAdWatched(AdFormat::RewardedVideo);
    ZorbGm::Reporting().UpdateEstimatedAdRevenue(12.9, AdFormat::RewardedVideo);
    StepSeconds(45);
    PauseBriefly();
    PauseBriefly();

    // The second pause follows the first at once and adds no request. Revenue is cut to whole
    // units, 12.9 to 12.
    ASSERT_THAT(RequestsTo("/updateSession"), SizeIs(1));
    EXPECT_THAT(EncodeForm(RequestsTo("/updateSession")[0].form),
                testing::EndsWith("playerId=42&duration=45&rewardedWatched=1&interstitialWatched=0&bannerWatched=0"
                                  "&estBannerRevenue=0&estInterstitialRevenue=0&estRewardedRevenue=12"));
    EXPECT_THAT(RequestsTo(kSessionData), IsEmpty());
}

TEST_F(ReportingTest, StepsAreTimedWithoutPausesAndOnlyWinsAdvanceTheLevel) {
    StartGameMaster();
    ZorbGm::PlayerProgress().StartProgress();
    StepSeconds(3);
    runtime->SetFocused(false);
    StepSeconds(5);
    runtime->SetFocused(true);
    // 3 is not a status that ends a step, so the step stays open and the next call closes it as
    // won. Its duration is 3 because the 5 seconds without focus do not count.
    ZorbGm::PlayerProgress().StopProgress(3);
    ZorbGm::PlayerProgress().StopProgress(1);
    StepSeconds(1);
    EXPECT_EQ(FieldOf(RequestsTo(kProgress).back(), "progress"),
              R"([{"stepName":"L001","stepCount":1,"stepDuration":3,"status":1}])");

    for (const int status : {0, 2}) PlayLevel(1, status);
    StepSeconds(1);
    EXPECT_EQ(Total("won/GameStart"), 1);
    EXPECT_EQ(Total("lost/L002"), 2);
    EXPECT_EQ(platform.preferences.GetInt("gmProgressLevel"), 3);
}

TEST_F(ReportingTest, StepsThatEndDuringAFailingSendAreMergedAndOutlastTheRun) {
    StartGameMaster();
    // The first loss hangs in an unanswered request while the second one ends. When the reply then
    // refuses the batch, the two are joined: count 2, duration 2 + 3.
    scripted[kProgress] = std::nullopt;
    PlayLevel(2, 0);
    PlayLevel(3, 0);
    scripted[kProgress] = {.status = 200, .body = R"({"ServerReturnCode": -1})"};
    StepFrames(3);

    Restart();
    scripted.clear();
    StartGameMaster();
    StepSeconds(1);
    EXPECT_THAT(FieldOf(RequestsTo(kProgress).back(), "progress"),
                HasSubstr(R"("L001","stepCount":2,"stepDuration":5)"));
    EXPECT_EQ(Total("lost/L001"), 2);
    EXPECT_FALSE(platform.preferences.Has("gmPlayerProgress"));
}

TEST_F(ReportingTest, AProgressBatchIsJudgedByTheReplysBodyAlone) {
    StartGameMaster();
    // A body that is a JSON object settles the batch, even with status 500 or code 7. "OK" cannot
    // be read as one, so that batch is kept and sent again, despite status 200.
    const std::pair<HttpResponse, bool> cases[] = {{{.status = 500, .body = "{}"}, false},
                                                   {{.status = 200, .body = R"({"ServerReturnCode": 7})"}, false},
                                                   {{.status = 200, .body = "OK"}, true}};
    for (const auto& [response, isKept] : cases) {
        scripted[kProgress] = response;
        PlayLevel(1, 1);
        StepSeconds(1);
        EXPECT_EQ(platform.preferences.Has("gmPlayerProgress"), isKept) << response.body;
    }
    scripted.clear();
    StepSeconds(10);
    EXPECT_EQ(Total("won/L003"), 1);
}

TEST_F(ReportingTest, APersistentStepOutlastsTheRunAndCountsItsOffsetOnce) {
    const ZorbGmController::Setup setup{.serviceUrl = LocalHttpClient::kUrl,
                                        .gameSettings = {.persistentProgressEnabled = true}};
    AddGameMaster(setup);
    StepSeconds(1);
    ZorbGm::PlayerProgress().StartProgressWithDuration(100.0f);
    StepSeconds(2);
    PauseBriefly();
    StepSeconds(2);
    Restart();

    AddGameMaster(setup);
    StepSeconds(1);
    PlayLevel(3, 1);
    StepSeconds(1);
    // The offset of 100 is added once, although the step was paused and then resumed by another
    // run: 100 + 2 + 2 + 3 = 107.
    EXPECT_THAT(FieldOf(RequestsTo(kProgress).back(), "progress"), HasSubstr(R"("stepDuration":107)"));
}

}  // namespace
