#include "engine/core/Json.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/rewards/LeagueReward.h"
#include "game/rewards/NimbGmRewards.h"
#include "game/rewards/NimbRewardsController.h"
#include "game/rewards/RewardPopupParams.h"
#include "scenes/screens/Screens.h"
#include "sdk/navigation/Nav.h"
#include "support/LeaderboardTest.h"
#include "support/ServiceTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kInboxKey[] = "reward_unclaimedRewards";

RewardDTO LeagueRecord(int boardId, int rank, float coins, LeaderboardMode mode = LeaderboardMode::League) {
    return {RewardSourceType::kLeaderboard, boardId, LeagueReward(mode, rank, coins).ToJson()};
}

class RewardInboxTest : public LeaderboardTest<ServiceTest> {
protected:
    void Launch() {
        Restart();
        StartGameMaster();
        AddScreens();
    }

    void AddScreens() {
        Scene::Instantiate("Screens", [](GameObject& root) {
            Screens::BuildNavigation(root);
            Screens::AddPanel(GameContentTypes::kLoadingPanel, [](GameObject& screen) { screen.Add<PanelView>(); });
            Screens::AddPopup(LeagueRewardPopupParams::kContentType,
                              [](GameObject& screen) { screen.Add<PopupView>(); });
        });
        StepFrames();
    }

    /// Launches as the game does, with the player's statistics and the leaderboard, and shows the rewards.
    void LaunchGame() {
        PlayerStats::Initialize(PlayerData::Stats());
        StartLeaderboard();
        AddScreens();
        NimbRewardsController::NotifyRewards();
    }

    /// Pays the next popup as the reward popup does, and gives its coins. No frame follows the payment.
    std::optional<float> PayNext() {
        if (!StepUntil([] { return Nav::Popup().ActiveParams() != nullptr; }, 2)) return std::nullopt;
        const RewardModel reward = dynamic_cast<LeagueRewardPopupParams&>(*Nav::Popup().ActiveParams()).Reward;
        const float coins = reward.CustomReward->Enumerate().at(0).second;
        PlayerData::AddCurrency(RoundToInt(coins));
        NimbRewardsController::ClaimReward(reward.GetId());
        PlayerStats::SaveDirtyStats();
        Nav::Popup().CloseNow();
        return coins;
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
    NimbGmRewards::PushRewardData(
        WriteJson(std::vector{LeagueRecord(1, 3, 100), LeagueRecord(2, 4, 50), LeagueRecord(1, 9, 999)}));
    NimbGmRewards::PushRewardData(
        WriteJson(std::vector{LeagueRecord(2, 4, 50), LeagueRecord(3, 3, 20), LeagueRecord(4, 1, 70)}));

    Launch();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(1), ElementsAre(120));

    Launch();
    NimbRewardsController::NotifyRewards();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), ElementsAre(50, 70));
    EXPECT_EQ(platform.preferences.GetString(kInboxKey), R"({"_list":[]})");
}

TEST_F(RewardInboxTest, ARepeatedRewardIsPaidOnceEvenWhenAKillCutsItsPaymentShort) {
    LaunchGame();
    Score(99'999);
    const int coins = PlayerData::CurrencyAmount();
    // So the service never hears that its reply was read, and offers the reward at every launch.
    for (const char* path : {kRefresh, kRanking, kIncrease}) scripted[path] = HttpResponse{.status = 500};
    Restart();
    platform.clock.Advance(3600);

    LaunchGame();
    const std::optional<float> reward = PayNext();
    ASSERT_GT(reward.value_or(0), 0);
    Kill();  // Before the frame could commit the payment.
    for (int launch = 0; launch < 3; ++launch) {
        LaunchGame();
        EXPECT_EQ(PayNext(), launch == 0 ? reward : std::nullopt) << launch;
        StepFrames();
        Kill();
    }
    PlayerStats::Initialize(PlayerData::Stats());
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + RoundToInt(*reward));
}

TEST_F(RewardInboxTest, AFloodOfRewardsStopsAtAFullInboxAndTheRestMayComeAgain) {
    std::vector<RewardDTO> flood;
    for (int board = 1; board <= NimbRewardsController::kMostUnclaimed + 50; ++board) {
        flood.push_back(LeagueRecord(board, board, 1));
    }
    for (const std::size_t shown : {NimbRewardsController::kMostUnclaimed, 50}) {
        NimbGmRewards::PushRewardData(WriteJson(flood));
        Launch();
        NimbRewardsController::NotifyRewards();
        EXPECT_THAT(Claim(1000), SizeIs(shown));
    }
}

TEST_F(RewardInboxTest, WhatCannotBeDecodedIsDroppedAndBlocksNothing) {
    const Json records = {
        RewardDTO{1, 1, "not JSON"}, RewardDTO{1, 2, R"({"soft": "many"})"},     RewardDTO{2, 3, "{}"},
        LeagueRecord(4, 1, 0),       LeagueRecord(5, 1, 10, LeaderboardMode{3}), "no record",
        LeagueRecord(6, 1, 30)};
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
    NimbRewardsController::AddRewards({{LeagueRecord(1, 1, 10)}});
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
