/*
 * Runs the game master's start-up against prepared replies and checks what it makes of them: the
 * order of statuses, the player id, remote settings, the server clock and the facts it reports
 * once. The fixture's scripted map fixes the reply for a path; once an entry is cleared, the
 * service in process answers. Preferences outlive Restart(), so tests seed or read them to tie one
 * run to the next. Subscribers to start-up events are added before StartGameMaster(), because an
 * attempt can be over by the time that returns.
 */
#include "engine/core/Json.h"
#include "sdk/gamemaster/RemoteVariables.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "sdk/gamemaster/ZorbRemoteSettingsProvider.h"
#include "support/ServiceTest.h"

namespace {

using enum ZorbGm::InitializationStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kInitialize[] = "/tracker/initialize";

class InitializationTest : public ServiceTest {
protected:
    /// Answers with an acceptance that has these members changed; null takes one away.
    void AcceptWith(const Json& changes) {
        // Both settings members are JSON carried as text, so a patch swaps the whole text and does
        // not merge into it.
        Json reply = {{"ServerReturnCode", 0}, {"playerId", 42}, {"gameSettings", "{}"}, {"settings", "{}"}};
        reply.merge_patch(changes);
        scripted[kInitialize] = {.status = 200, .body = WriteJson(reply)};
    }

    void RecordStatuses() {
        ZorbGm::StatusChanged().Subscribe(Owner::Run(), [this](auto status) { statuses.push_back(status); });
    }

    std::vector<ZorbGm::InitializationStatus> statuses;
};

TEST_F(InitializationTest, SendsItsFormAndKeepsThePlayerAcrossRuns) {
    RecordStatuses();
    StartGameMaster();

    EXPECT_THAT(statuses, ElementsAre(Initializing, Initialized));
    EXPECT_EQ(EncodeForm(RequestsTo(kInitialize).at(0).form),
              "clientApiVersion=1.2&secretKey=swapsies-local&gameId=1&platform=2&environment=3&deviceId=test-device"
              "&userAge=0&lang=English&deviceModel=Swapsies%20Desktop&deviceOs=Android%20OS%2013%20%2F%20API-33"
              "&clientVersion=1&locale=");
    EXPECT_TRUE(ZorbGm::Config().IsFirstSession());
    EXPECT_EQ(platform.preferences.GetString("gmInitialLaunchTime"), "05 January 2026");
    const std::int64_t playerId = ZorbGm::PlayerId();
    EXPECT_NE(playerId, 0);

    Restart();
    platform.clock.Advance(3.5 * 24 * 3600);
    StartGameMaster();
    EXPECT_EQ(ZorbGm::PlayerId(), playerId);
    EXPECT_FALSE(ZorbGm::Config().IsFirstSession());
    EXPECT_EQ(ZorbGm::Config().UserAge(), 3);
}

TEST_F(InitializationTest, StartsFromTheStoredSettingsOfflineAndTakesFreshOnesLater) {
    SetRemoteSettings(R"({"speed": 2, "kept": 5})");
    StartGameMaster();
    // The first run leaves speed 2 and kept 5 in the preferences, and the offline start below has
    // to live on them.
    Restart();

    SetRemoteSettings(R"({"speed": 3})");
    platform.device.online = false;
    RemoteInt speed("speed", 1);
    const RemoteInt kept("kept", 1);
    int updates = 0;
    speed.ValueUpdated.Subscribe(Owner::Run(), [&] { ++updates; });
    RecordStatuses();
    StartGameMaster();
    EXPECT_EQ(speed, 2);
    EXPECT_FALSE(ZorbGm::IsInitialized());

    platform.device.online = true;
    ASSERT_TRUE(StepUntil(ZorbGm::IsInitialized));
    EXPECT_THAT(statuses, ElementsAre(WaitingToConnectInternet, Initializing, Initialized));
    EXPECT_EQ(speed, 3);
    // The fresh settings no longer mention kept, yet it stays at 5 and does not fall back to its
    // default of 1.
    EXPECT_EQ(kept, 5);
    // One update came from the stored value, 1 to 2, and one from the fresh value, 2 to 3.
    EXPECT_EQ(updates, 2);
}

TEST_F(InitializationTest, AStoredCopyLongerThanAnyReplyIsNotRead) {
    platform.device.online = false;
    // With extra 0 the copy is exactly as long as the limit and is read; with extra 1 it is one
    // byte over and speed keeps its default.
    for (const auto& [extra, speed] : {std::pair{0, 2}, {1, 1}}) {
        std::string copy = R"({"speed": 2, "padding": ""})";
        // The spaces go in before the closing quote of padding, two characters from the end. The
        // text stays valid JSON of kLongestBody + extra bytes, so only its length can get it
        // refused.
        copy.insert(copy.size() - 2, HttpResponse::kLongestBody - copy.size() + extra, ' ');
        platform.preferences.SetString("settings", copy);
        StartGameMaster();
        EXPECT_EQ(RemoteInt("speed", 1), speed) << copy.size();
        Restart();
    }
}

TEST_F(InitializationTest, TheServiceInProcessIsHeldToTheLongestReplyLikeAnyOther) {
    SetRemoteSettings(R"({"speed": 2, "padding": ")" + std::string(HttpResponse::kLongestBody, ' ') + R"("})");
    StartGameMaster();
    EXPECT_EQ(RemoteInt("speed", 1), 1);
    EXPECT_FALSE(ZorbGm::IsInitialized());
}

TEST_F(InitializationTest, RetriesEveryTenRealSecondsWithALongerTimeOut) {
    scripted[kInitialize] = {.status = 500};
    RecordStatuses();
    StartGameMaster();
    // Game time stands still from here, so a retry that comes at all was timed in real seconds.
    Time::SetScale(0);
    scripted.clear();

    StepSeconds(9.5f);
    EXPECT_FALSE(ZorbGm::IsInitialized());
    StepSeconds(1);
    EXPECT_THAT(statuses,
                ElementsAre(Initializing, Failed, Initializing, RetryingToSolveConnectionProblems, Initialized));
    EXPECT_EQ(RequestsTo(kInitialize).at(0).timeoutSeconds, 5);
    EXPECT_EQ(RequestsTo(kInitialize).at(1).timeoutSeconds, 10);
}

TEST_F(InitializationTest, AReplyItCannotGoOnWithIsAFailedAttempt) {
    // A refused reply must neither replace nor clear the stored settings, so every failed start
    // below still reads speed as 2.
    platform.preferences.SetString("settings", R"({"speed": 2})");
    const auto expectFailedStart = [&] {
        SCOPED_TRACE(scripted[kInitialize]->body.substr(0, 200));
        StartGameMaster();
        EXPECT_EQ(ZorbGm::Status(), Failed);
        EXPECT_EQ(ZorbGm::PlayerId(), 0);
        EXPECT_EQ(RemoteInt("speed", 1), 2);
        Restart();
    };

    // The last body opens half a million nested arrays and closes none. Parsing has to end in an
    // ordinary failure, however deep the nesting.
    for (const std::string& body :
         {std::string(), std::string("<html>Hello</html>"), std::string("[0]"), std::string(500'000, '[')}) {
        scripted[kInitialize] = {.status = 200, .body = body};
        expectFailedStart();
    }
    // These replies are valid JSON with one member spoiled. 18446744073709551615 is the largest
    // unsigned 64-bit number and does not fit a signed id, 1e300 does not fit a 64-bit time, and a
    // test id needs a usable group beside it.
    for (const char* changes :
         {R"({"ServerReturnCode": "x"})", R"({"ServerReturnCode": null})", R"({"playerId": null})",
          R"({"playerId": 0})", R"({"playerId": "42"})", R"({"playerId": 18446744073709551615})",
          R"({"gameSettings": null})", R"({"gameSettings": 7})", R"({"gameSettings": "[]"})",
          R"({"gameSettings": "{\"trackProgress\": 3}"})", R"({"abTestId": 4})",
          R"({"abTestId": 4, "abTestGroup": []})", R"({"serverTime": "noon"})", R"({"serverTime": 1e300})"}) {
        AcceptWith(*ParseJson(changes));
        expectFailedStart();
    }
}

TEST_F(InitializationTest, SettingsThatAreMissingOrNoObjectLeaveTheStoredCopy) {
    const std::string stored = R"({"speed": 2})";
    platform.preferences.SetString("settings", stored);
    // Null takes the member out of the reply, and the stored speed of 2 stays in use. Text or a
    // number that is no object gives the default of 1 for this run. In neither case is the start
    // refused or the stored copy overwritten, so each round begins with the same preferences.
    const std::pair<Json, int> cases[] = {{nullptr, 2}, {"<html>", 1}, {"[1]", 1}, {17, 1}};
    for (const auto& [settings, speed] : cases) {
        SCOPED_TRACE(WriteJson(settings));
        AcceptWith({{"settings", settings}});
        StartGameMaster();
        EXPECT_EQ(ZorbGm::PlayerId(), 42);
        EXPECT_EQ(RemoteInt("speed", 1), speed);
        EXPECT_EQ(platform.preferences.GetString("settings"), stored);
        Restart();
    }
}

TEST_F(InitializationTest, RemoteValuesAreReadFromTheirTextForm) {
    SetRemoteSettings(R"({"text": " 12 ", "real": 12.7, "whole": 5.0, "flag": true, "word": "yes", "nothing": null,
                          "list": [1, "2", 3.5, "x", [], true]})");
    StartGameMaster();

    EXPECT_EQ(RemoteInt("text", 3), 12);
    EXPECT_EQ(RemoteInt("whole", 3), 5);
    // A value that is present but is no whole number reads as 0. The default of 3 is for values
    // that are null or absent.
    EXPECT_EQ(RemoteInt("real", 3), 0);
    EXPECT_EQ(RemoteFloat("real", 3), 12.7f);
    EXPECT_EQ(RemoteString("real", "").Value(), "12.7");
    EXPECT_EQ(RemoteString("flag", "").Value(), "True");
    EXPECT_TRUE(RemoteBool("flag", false));
    EXPECT_FALSE(RemoteBool("word", true));
    EXPECT_EQ(RemoteInt("nothing", 3), 3);
    EXPECT_FALSE(RemoteInt("absent", 3).IsUpdated());
    // Elements are converted one by one: "2" becomes 2, 3.5 is rounded to 4 and true becomes 1,
    // while "x" and the empty list are dropped. A value that is no list at all gives the default.
    EXPECT_THAT(ZorbGm::RemoteSettings().GetArray<int>("list", {9}), ElementsAre(1, 2, 4, 1));
    EXPECT_THAT(ZorbGm::RemoteSettings().GetArray<int>("word", {9}), ElementsAre(9));
}

TEST_F(InitializationTest, TheServerClockRunsOnFromWhatWasSentHoweverAbsurd) {
    AcceptWith({{"serverTime", 900'000}});
    StartGameMaster();
    StepSeconds(2);
    // The time is sent in milliseconds: 900,000 is 900 seconds, and two more have passed since.
    EXPECT_EQ(ZorbGm::ServerTimeNow().UnixMilliseconds() / 1000, 902);

    ZorbGm::FetchServerDateTimeAsync(5, true);
    EXPECT_EQ(ZorbGm::ServerTimeNow(), ZorbGm::kMinUtcDateTime);
    StepFrames();
    EXPECT_NEAR((ZorbGm::ServerTimeNow() - platform.clock.UtcNow()).TotalSeconds(), 0, 0.01);

    // Times outside the calendar end up at its limits, in year 1 or year 9999. Zero also counts as
    // the lower limit and not as 1970.
    for (const std::int64_t time : {INT64_MIN, std::int64_t{0}, INT64_MAX}) {
        Restart();
        AcceptWith({{"serverTime", time}});
        StartGameMaster();
        EXPECT_EQ(ZorbGm::ServerTimeNow().Day().year, time > 0 ? 9999 : 1);
    }
}

TEST_F(InitializationTest, AsksForAnUpdateOnlyBelowTheMinimumVersionAndEscapesTheStoreId) {
    // The client's own version is 1. The minimum 1.00000001 is closer to 1 than single precision
    // can tell, so it must not ask for an update.
    for (const auto& [minimum, isRequired] : {std::pair{1.0, false}, {1.00000001, false}, {1.1, true}}) {
        // Restarting at the head of the round leaves the last run alive for OpenStorePage() after
        // the loop.
        Restart();
        bool wasAsked = false;
        ZorbGmControllerBase::UpdateRequired().Subscribe(Owner::Run(), [&] { wasAsked = true; });
        AcceptWith({{"gameSettings", WriteJson({{"minClientVersion", minimum}, {"appStoreId", "a&b=$(c) #"}})}});
        StartGameMaster();
        EXPECT_EQ(wasAsked, isRequired) << minimum;
    }
    ZorbGm::OpenStorePage();
    EXPECT_THAT(platform.device.openedUrls,
                ElementsAre(testing::EndsWith("/store/apps/details?id=a%26b%3D%24%28c%29%20%23")));
}

TEST_F(InitializationTest, GameIdZeroSendsNothing) {
    AddGameMaster({.serviceUrl = LocalHttpClient::kUrl, .account = {.gameId = 0}});
    StepSeconds(15);
    EXPECT_THAT(platform.http.requests, IsEmpty());
    EXPECT_EQ(ZorbGm::Status(), NotStarted);
}

TEST_F(InitializationTest, TheStartUpsOwnPauseAndFocusAreNotPassedOn) {
    std::vector<bool> pauses;
    ZorbGmControllerBase::PauseStateChanged().Subscribe(Owner::Run(), [&](bool paused) { pauses.push_back(paused); });
    AddGameMaster();
    // This pause comes before any frame has run and must reach neither the subscriber nor the
    // preferences. After 0.2 seconds the same pair of calls counts.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    StepSeconds(0.2f);
    EXPECT_FALSE(platform.preferences.Has("gmLastActiveAt"));

    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_EQ(platform.preferences.GetString("gmLastActiveAt"), "05 January 2026");
}

TEST_F(InitializationTest, OneTimeFactsAreRetriedUntilTheyArriveAndThenNeverSentAgain) {
    constexpr char kAttribution[] = "/updatePlayerAppsFlyerAttributes";
    // The id has to be known before the start, because the initialise request is what carries it.
    platform.device.advertisingId = "ad-id";
    StartGameMaster();
    ZorbGm::Config().SetConversionData(R"({"status": "paid"})");
    scripted[kAttribution] = {.status = 200, .body = R"({"ServerReturnCode": -1})"};
    ZorbGm::Reporting().UpdatePlayerAttribution();
    ZorbGm::Reporting().UpdatePushToken("token");
    StepSeconds(1);
    EXPECT_EQ(ZorbGm::Config().GetNonEmptyRefSource(), "Organic");

    scripted[kAttribution] = {.status = 200, .body = R"({"ServerReturnCode": 0, "refSource": "poster"})"};
    // Ten seconds leave room for the retry, which now gets an accepting reply. The calls after it
    // must add no request, so the count stays at one failed attempt and one good one.
    StepSeconds(10);
    ZorbGm::Reporting().UpdatePlayerAttribution();
    ZorbGm::Reporting().UpdatePushToken("token");
    StepSeconds(11);
    EXPECT_EQ(ZorbGm::Config().GetNonEmptyRefSource(), "poster");
    EXPECT_THAT(RequestsTo(kAttribution), SizeIs(2));
    EXPECT_THAT(RequestsTo("/updatePlayerPushAttributes"), SizeIs(1));
    EXPECT_EQ(FieldOf(RequestsTo(kInitialize).at(0), "advertiserId"), "ad-id");
    EXPECT_THAT(RequestsTo("/updatePlayerAdvertiserId"), IsEmpty()) << "it went with the initialise request";

    // Passing true sends the id again although it has already been delivered.
    ZorbGm::Reporting().UpdatePlayerAdvertisingId(true);
    StepSeconds(1);
    EXPECT_THAT(RequestsTo("/updatePlayerAdvertiserId"), SizeIs(1));
}

TEST_F(InitializationTest, AChosenTestGroupComesBackAtTheNextStart) {
    StartGameMaster();
    bool succeeded = false;
    ZorbGm::Reporting().UpdateAbTestAttributes(4, 2, [&](bool success) { succeeded = success; });
    ASSERT_TRUE(StepUntil([&] { return succeeded; }));

    Restart();
    StartGameMaster();
    EXPECT_EQ(ZorbGm::Config().AbTestId(), 4);
    EXPECT_EQ(ZorbGm::Config().AbTestGroup(), 2);
}

}  // namespace
