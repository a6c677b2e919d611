#include "engine/core/Json.h"
#include "game/data/GameContentTypes.h"
#include "game/rewards/LeagueReward.h"
#include "game/rewards/NimbGmRewards.h"
#include "game/rewards/NimbRewardsController.h"
#include "game/rewards/RewardPopupParams.h"
#include "scenes/screens/Screens.h"
#include "sdk/navigation/Nav.h"
#include "support/ServiceTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kInboxKey[] = "reward_unclaimedRewards";

RewardDTO League(int boardId, int rank, float coins, LeaderboardMode mode = LeaderboardMode::League) {
    return {RewardSourceType::kLeaderboard, boardId, LeagueReward(mode, rank, coins).ToJson()};
}

class RewardInboxTest : public ServiceTest {
protected:
    RewardInboxTest() { SetRemoteSettings(R"({"leaderboardEnabled": true})"); }

    void Launch() {
        Restart();
        StartGameMaster();
        Scene::Instantiate("Screens", [](GameObject& root) {
            Screens::BuildNavigation(root);
            Screens::AddPanel(GameContentTypes::kLoadingPanel, [](GameObject& screen) { screen.Add<PanelView>(); });
            Screens::AddPopup(LeagueRewardPopupParams::kContentType,
                              [](GameObject& screen) { screen.Add<PopupView>(); });
        });
        StepFrames();
    }

    /// Claims up to this many popups, and gives the coins that each showed.
    std::vector<float> Claim(std::size_t most = 10) {
        std::vector<float> coins;
        while (coins.size() < most && StepUntil([] { return Nav::Popup().ActiveParams() != nullptr; }, 2)) {
            const RewardModel reward = dynamic_cast<LeagueRewardPopupParams&>(*Nav::Popup().ActiveParams()).Reward;
            coins.push_back(reward.CustomReward->Enumerate().at(0).second);
            NimbRewardsController::ClaimReward(reward.GetId());
            Nav::Popup().CloseNow();
        }
        return coins;
    }
};

TEST_F(RewardInboxTest, ShowsEachMergedRewardOnceAndKeepsTheUnclaimedForTheNextLaunch) {
    NimbGmRewards::PushRewardData(WriteJson(std::vector{League(1, 3, 100), League(2, 4, 50), League(1, 9, 999)}));
    NimbGmRewards::PushRewardData(WriteJson(std::vector{League(2, 4, 50), League(3, 3, 20), League(4, 1, 70)}));

    Launch();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(1), ElementsAre(120));

    Launch();
    NimbRewardsController::NotifyRewards();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), ElementsAre(50, 70));
    EXPECT_EQ(platform.preferences.GetString(kInboxKey), R"({"_list":[]})");
}

TEST_F(RewardInboxTest, WhatCannotBeDecodedIsDroppedAndBlocksNothing) {
    const Json records = {RewardDTO{1, 1, "not JSON"},
                          RewardDTO{1, 2, R"({"soft": "many"})"},
                          RewardDTO{2, 3, "{}"},
                          League(4, 1, 0),
                          League(5, 1, 10, LeaderboardMode{3}),
                          "no record",
                          League(6, 1, 30)};
    platform.preferences.SetString(kInboxKey, WriteJson({{"_list", records}}));
    Launch();
    NimbGmRewards::PushRewardData("<html>");
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), ElementsAre(30));
    EXPECT_EQ(platform.preferences.GetString(kInboxKey), R"({"_list":[]})");

    platform.preferences.SetString(kInboxKey, "garbage");
    Launch();
    EXPECT_FALSE(NimbRewardsController::HasRewards());
}

TEST_F(RewardInboxTest, PopupsWaitForTheLoadingPanelAndForTheLeaderboardToBeOn) {
    NimbRewardsController::AddRewards({{League(1, 1, 10)}});
    SetRemoteSettings("{}");
    Launch();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), IsEmpty());

    SetRemoteSettings(R"({"leaderboardEnabled": true})");
    Launch();
    Nav::Panel().Open(GameContentTypes::kLoadingPanel);
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), IsEmpty());
    Nav::Panel().Close();
    EXPECT_THAT(Claim(), ElementsAre(10));
}

}  // namespace
