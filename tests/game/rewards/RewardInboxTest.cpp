#include "engine/core/Json.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/rewards/LeagueReward.h"
#include "game/rewards/NimbGmRewards.h"
#include "game/rewards/NimbRewardsController.h"
#include "game/rewards/RewardData.h"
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
constexpr char kReceivedKey[] = "reward_receivedRewardIds";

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
        paidId = reward.GetId();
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

    /// Tops the league and lets its hour pass, so that the next launch brings its reward.
    void TopTheLeague() {
        Restart();
        LaunchGame();
        Score(99'999);
        Restart();
        platform.clock.Advance(3600);
    }

    /// As when the service's store was damaged and set aside: it counts its players and boards from the start again.
    void ReplaceServiceStore() {
        serviceStore = Preferences();
        SetRemoteSettings(R"({"leaderboardEnabled": true})");
    }

    /// Pays the league reward that the launch brings, then sees that the next launch brings none, and gives the coins.
    std::optional<float> PaidOverTwoLaunches() {
        LaunchGame();
        const std::optional<float> coins = PayNext();
        StepFrames();
        Restart();
        LaunchGame();
        EXPECT_EQ(PayNext(), std::nullopt) << "paid again";
        StepFrames();
        return coins;
    }

    std::string paidId;  ///< Of the last reward that PayNext paid.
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

TEST_F(RewardInboxTest, ABoardIdThatAFreshStoreOfTheServiceCountsAgainIsPaidAgainButOnce) {
    TopTheLeague();
    const std::optional<float> first = PaidOverTwoLaunches();
    ASSERT_GT(first.value_or(0), 0);
    const std::string firstId = paidId;
    const int coins = PlayerData::CurrencyAmount();

    ReplaceServiceStore();
    TopTheLeague();
    EXPECT_EQ(PaidOverTwoLaunches(), first);
    EXPECT_EQ(paidId, firstId);
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + RoundToInt(*first));
}

TEST_F(RewardInboxTest, AnotherServiceIsPaidForAnIdThatTheFirstStillOffers) {
    TopTheLeague();
    // So the first service never hears that its reward came, and offers it at every launch.
    for (const char* path : {kRefresh, kRanking, kIncrease}) scripted[path] = HttpResponse{.status = 500};
    const std::optional<float> first = PaidOverTwoLaunches();
    ASSERT_GT(first.value_or(0), 0);
    const std::string firstId = paidId;

    scripted.clear();
    ReplaceServiceStore();
    serviceUrl = "http://127.0.0.1:8470";
    TopTheLeague();
    EXPECT_EQ(PaidOverTwoLaunches(), first);
    EXPECT_EQ(paidId, firstId);
}

TEST_F(RewardInboxTest, AnIdThatCameWhileARequestWasOutIsStillKnownAfterItsAnswer) {
    LaunchGame();
    StepSeconds(61);
    scripted[kRanking] = std::nullopt;
    const std::size_t asked = RequestsTo(kRanking).size();
    controller->GetLeaderboardData(Owner::Run(), [](bool, const auto&) {}, true, {League().LeaderboardId()});
    StepFrames(2);
    ASSERT_THAT(RequestsTo(kRanking), SizeIs(asked + 1));

    const std::string reward = WriteJson(std::vector{LeagueRecord(9, 1, 10)});
    NimbGmRewards::PushRewardData(reward);
    scripted.clear();
    StepFrames(3);
    NimbGmRewards::PushRewardData(reward);
    EXPECT_EQ(RewardData::Instance().UnclaimedRewards().Count(), 1);
}

TEST_F(RewardInboxTest, TheIdsOfAnOlderSaveStandForEveryServiceUntilOneHasHeardFromTheGame) {
    const std::string reward = WriteJson(std::vector{LeagueRecord(3, 1, 460)});
    for (const bool savedIds : {true, false}) {
        SCOPED_TRACE(savedIds);
        if (savedIds) {
            platform.preferences.SetString(kReceivedKey, R"(["1:3"])");
            platform.preferences.Delete(kInboxKey);
        } else {
            platform.preferences.Delete(kReceivedKey);
            platform.preferences.SetString(kInboxKey, WriteJson({{"_list", Json::parse(reward)}}));
        }
        Launch();
        NimbRewardsController::NotifyRewards();
        EXPECT_THAT(Claim(), SizeIs(savedIds ? 0 : 1));
        NimbGmRewards::PushRewardData(reward);
        EXPECT_FALSE(NimbRewardsController::HasRewards());

        Restart();
        LaunchGame();  // Its leaderboard requests are answered.
        NimbGmRewards::PushRewardData(reward);
        EXPECT_TRUE(NimbRewardsController::HasRewards());
    }
}

TEST_F(RewardInboxTest, AFloodOfRewardsIsAllKeptAndPaidOnceAFewAtALaunch) {
    std::vector<RewardDTO> flood;
    std::vector<float> everyAmount;
    for (int board = 1; board <= 150; ++board) {
        flood.push_back(LeagueRecord(board, board, static_cast<float>(board)));
        everyAmount.push_back(static_cast<float>(board));
    }
    std::vector<float> paid;
    for (int launch = 0; launch < 20; ++launch) {
        Launch();
        // Offered again at the next launch, before the service hears from the game and offers it no more.
        if (launch < 2) NimbGmRewards::PushRewardData(WriteJson(flood));
        NimbRewardsController::NotifyRewards();
        const std::vector<float> shown = Claim(1000);
        EXPECT_LE(shown.size(), NimbRewardsController::kMostPopupsAtLaunch) << launch;
        paid.insert(paid.end(), shown.begin(), shown.end());
    }
    std::ranges::sort(paid);
    EXPECT_EQ(paid, everyAmount);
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
