#include "game/rewards/LeagueReward.h"
#include "game/rewards/NimbRewardsController.h"
#include "support/HttpServiceTest.h"
#include "support/LeaderboardTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

using LeaderboardOverHttpTest = LeaderboardTest<HttpServiceTest>;

TEST_F(LeaderboardOverHttpTest, ShowsThreeBoardsAndCarriesAScoreAndANewName) {
    StartLeaderboard();
    const std::vector<LeaderboardParams> boards = Boards();
    ASSERT_THAT(boards, SizeIs(3));
    for (const LeaderboardParams& board : boards) {
        ASSERT_TRUE(board.IsAvailable());
        EXPECT_EQ(board.PlayerIndex + 1, std::ssize(board.LeaderboardEntryData));
        EXPECT_GT(board.LeaderboardEntryData.front().RankReward, 0);
        EXPECT_NE(board.LeaderboardEntryData.back().FlagSprite, nullptr);
        EXPECT_GT(board.ExpireDateTime, ZorbGm::ServerTimeNow());
    }

    const std::string name = "Zoë & \"Co\"=100%";
    LeaderboardDataUlmar::Instance().SetPlayerName(name);
    Score(500);
    EXPECT_THAT(controller->climbs, SizeIs(1));
    EXPECT_EQ(League().RankingData()->Players.at(League().GetPlayerRank() - 1).playerName, name);
}

TEST_F(LeaderboardOverHttpTest, APeriodPaysWhatItsRowPromisedExactlyOnceWhetherItEndsDuringPlayOrNot) {
    StartLeaderboard();
    for (const bool endsDuringPlay : {true, false}) {
        SCOPED_TRACE(endsDuringPlay);
        Score(99'999);
        const int promised = OwnLeagueRow().RankReward;
        if (endsDuringPlay) EndLeaguePeriod();
        Restart();
        if (!endsDuringPlay) platform.clock.Advance(3600);
        StartLeaderboard();

        const std::vector<RewardModel> rewards = NimbRewardsController::ExtractAndMergeRewards();
        ASSERT_THAT(rewards, SizeIs(1));
        EXPECT_EQ(dynamic_cast<LeagueReward&>(*rewards[0].CustomReward).Coin(), promised);
        NimbRewardsController::ClaimReward(rewards[0].GetId());

        Restart();
        StartLeaderboard();
        EXPECT_FALSE(NimbRewardsController::HasRewards());
    }
    EXPECT_EQ(League().Data().Level, 3u);
}

TEST_F(LeaderboardOverHttpTest, ARewardWhoseRepliesAreLostComesWithALaterOneAndIsPaidOnce) {
    StartLeaderboard();
    Score(99'999);
    const int promised = OwnLeagueRow().RankReward;
    Restart();
    platform.clock.Advance(3600);

    // The service settles the period and answers, but its first answers that could carry the reward never arrive.
    int lost = 0;
    tamper = [&](const ServiceRequest& request) {
        const ServiceReply reply = service->Handle(request);
        const bool carries = request.path.ends_with("/initialize") || request.path.ends_with(kRefresh);
        return carries && lost < 3 && ++lost ? ServiceReply{.status = 500} : reply;
    };
    StartLeaderboard();
    ASSERT_TRUE(StepUntil(NimbRewardsController::HasRewards, 300));
    EXPECT_EQ(lost, 3);
    const std::vector<RewardModel> rewards = NimbRewardsController::ExtractAndMergeRewards();
    ASSERT_THAT(rewards, SizeIs(1));
    EXPECT_EQ(dynamic_cast<LeagueReward&>(*rewards[0].CustomReward).Coin(), promised);
    NimbRewardsController::ClaimReward(rewards[0].GetId());

    for (int launch = 0; launch < 3; ++launch) {
        Restart();
        StartLeaderboard();
        EndLeaguePeriod();  // A refresh, whose reply still offers the reward.
        EXPECT_FALSE(NimbRewardsController::HasRewards()) << launch;
    }
}

TEST_F(LeaderboardOverHttpTest, AFailingOrGarbledServiceAlwaysLeadsToAnAnswerAndNeverToAClimb) {
    StartLeaderboard();
    const ServiceReply replies[] = {{500, "[]"},
                                    {200, ""},
                                    {200, "<html>Sign in to this network</html>"},
                                    {200, "{}"},
                                    {200, "[null]"},
                                    {200, std::string(200'000, '[')},
                                    {200, R"([{"leaderboardId": 3, "players": [{"rank": -1}]}])"},
                                    {200, R"([{"leaderboardId": 3, "players": "none", "previousRank": 1e99}])"}};
    for (const ServiceReply& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 100));
        tamper = [&](const ServiceRequest&) { return reply; };
        Score(500);
        controller->RefreshLeaderboards();
        EXPECT_EQ(OwnLeagueRow().PlayerRank, 50u);
        EXPECT_FALSE(League().Pending());
    }
    StopServer();
    Score(500);
    EXPECT_THAT(Boards(), SizeIs(3));
    EXPECT_THAT(controller->climbs, IsEmpty());

    tamper = nullptr;
    StartServer();
    Score(500);
    EXPECT_THAT(controller->climbs, SizeIs(1));
}

}  // namespace
