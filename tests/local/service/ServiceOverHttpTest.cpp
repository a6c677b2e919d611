#include <future>

#include "sdk/gamemaster/RemoteVariables.h"
#include "sdk/gamemaster/SessionOutbox.h"
#include "sdk/gamemaster/ZorbGmPlayerProgress.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "support/HttpServiceTest.h"

namespace {

class ServiceOverHttpTest : public HttpServiceTest {
protected:
    std::int64_t Total(const char* name) { return serviceStore.GetLong(ServicePlayers::Key(ZorbGm::PlayerId(), name)); }

    void WinLevelIn(float seconds) {
        ZorbGm::PlayerProgress().StartProgress();
        StepSeconds(seconds);
        ZorbGm::PlayerProgress().StopProgress(ZorbGmPlayerProgress::kSucceeded);
        StepFrames(10);
    }
};

TEST_F(ServiceOverHttpTest, ReportsArriveAndWhatWasQueuedWhileItWasDownFollowsAfterARestart) {
    SetRemoteSettings(GameMasterService::ReadSettings());
    StartGameMaster();
    EXPECT_TRUE(RemoteBool("soundEnabled", false));
    WinLevelIn(30);
    EXPECT_EQ(Total("secondsPlayed"), 30);
    EXPECT_EQ(Total("won/L001"), 1);
    EXPECT_THAT(RequestsTo("/updateSessionDataSuccess"), testing::SizeIs(1));
    EXPECT_EQ(SessionOutbox::UnconfirmedKeys(), "");

    StopServer();
    WinLevelIn(1);
    for (int ad = 0; ad < 100; ++ad) {  // Enough for a form of many kilobytes.
        ZorbGm::Reporting().SaveAdWatched(AdFormat::Interstitial);
        ZorbGm::Reporting().AdStarted();
        StepFrames();
        ZorbGm::Reporting().AdFinished();
        StepSeconds(1);
    }
    Restart();
    StartGameMaster();
    EXPECT_FALSE(ZorbGm::IsInitialized());
    EXPECT_TRUE(RemoteBool("soundEnabled", false)) << "from the stored copy";

    Restart();
    StartServer();
    StartGameMaster();
    StepSeconds(1);
    EXPECT_EQ(Total("secondsPlayed"), 30 + 1 + 100);
    EXPECT_EQ(Total("adViews"), 100);
    EXPECT_EQ(Total("won/L002"), 1);
    EXPECT_THAT(SessionOutbox::Pending().records, testing::IsEmpty());
}

TEST_F(ServiceOverHttpTest, TheGameStartsOnItsDefaultsWhenTheServiceNeverAnswers) {
    std::promise<void> testIsOver;
    tamper = [over = testIsOver.get_future().share()](const ServiceRequest&) {
        over.wait();
        return ServiceReply();
    };
    StartGameMaster();
    testIsOver.set_value();

    EXPECT_EQ(ZorbGm::Status(), ZorbGm::InitializationStatus::Failed);
    EXPECT_FALSE(RemoteBool("soundEnabled", false));
    StopServer();
}

TEST_F(ServiceOverHttpTest, APortThatIsTakenIsRefused) {
    const ServiceHttpServer first({});
    EXPECT_THROW(ServiceHttpServer({.port = first.Port()}), std::runtime_error);
}

}  // namespace
