/*
 * Checks the connection monitor, the resolver ping and the store's review prompt against a
 * platform whose network state the tests set. They change a setting, step the run so that polling
 * or a reply can happen, then compare what came back. The review tests ask for a prompt again and
 * again and tell a shown one by the store's launch count.
 */
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"
#include "sdk/runtime/ZorbRateUsController.h"
#include "support/ServiceTest.h"

using testing::ElementsAre;

namespace {

class ConnectionTest : public ServiceTest {
protected:
    /// Which of so many occasions led to the store's review prompt, counted from 1.
    std::vector<int> PromptedOccasions(int count) {
        std::vector<int> prompted;
        for (int occasion = 1; occasion <= count; ++occasion) {
            const int before = platform.device.GetStoreReview().Launches();
            ZorbRateUsController::ShowRateUs();
            StepSeconds(0.5f);
            if (platform.device.GetStoreReview().Launches() > before) prompted.push_back(occasion);
        }
        return prompted;
    }
};

TEST_F(ConnectionTest, TheMonitorPollsOnAfterAResetAndRunsAWaitingActionOnce) {
    platform.device.online = false;
    InternetConnectionController::Initialize();
    CoroutineController::Reset();
    std::vector<bool> changes;
    int actions = 0;
    InternetConnectionController::StatusChanged().Subscribe(Owner::Run(), [&](bool up) { changes.push_back(up); });
    InternetConnectionController::DoAfterConnectionAvailable(Owner::Run(), [&] { ++actions; });

    // The run starts offline, so the first false and the repeated true raise no change: five
    // states give three changes. The action runs at the first true and not again at the last.
    for (const bool online : {false, true, true, false, true}) {
        platform.device.online = online;
        StepSeconds(1.1f);
        EXPECT_EQ(InternetConnectionController::HasConnection(), online);
    }
    EXPECT_THAT(changes, ElementsAre(true, false, true));
    EXPECT_EQ(actions, 1);
}

TEST_F(ConnectionTest, APingSucceedsOnlyWhenAnsweredInTimeAndASecondOneMeanwhileGetsNoAnswer) {
    const std::pair<std::optional<int>, bool> cases[] = {{100, true}, {150, false}, {-1, false}, {std::nullopt, false}};
    for (const auto& [milliseconds, reachable] : cases) {
        platform.device.pingMilliseconds = milliseconds;
        std::vector<bool> answers;
        const auto note = [&](bool answer) { answers.push_back(answer); };
        InternetConnectionController::PingPublicResolver(Owner::Run(), note);
        InternetConnectionController::PingPublicResolver(Owner::Run(), note);
        StepSeconds(1);
        EXPECT_THAT(answers, ElementsAre(reachable));
    }
}

TEST_F(ConnectionTest, TheReviewPromptComesAtItsThresholdAndThenAtItsInterval) {
    // These two calls count although they show nothing: with them the prompts below fall on calls
    // 4, 7 and 10, an interval of three.
    EXPECT_THAT(PromptedOccasions(2), ElementsAre()) << "counted, but without a player id";
    StartGameMaster();
    EXPECT_THAT(PromptedOccasions(8), ElementsAre(2, 5, 8));

    // The next prompt would be due on the third of these calls, so three are enough to show that
    // being offline holds it back.
    platform.device.online = false;
    EXPECT_THAT(PromptedOccasions(3), ElementsAre());
}

TEST_F(ConnectionTest, AReviewIntervalOfZeroStopsAllPromptsAfterTheFirst) {
    SetRemoteSettings(R"({"rateUsInterval": 0, "rateUsInitialThreshold": -1})");
    StartGameMaster();
    EXPECT_THAT(PromptedOccasions(6), ElementsAre(1));
}

}  // namespace
