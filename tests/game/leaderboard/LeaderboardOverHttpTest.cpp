/*
 * Plays leaderboard periods against a service reached over HTTP, from scoring through the end of a
 * period to the paid reward. Restart and a moved clock stand for closing the game and coming back
 * later. The tamper hook sits between request and reply, so a test can lose or replace answers,
 * either after the service has done its work or instead of it. The central rule is that a promised
 * reward is paid once, however many launches or failures lie in between.
 */
#include <map>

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
        // A new player starts on the last row of each board.
        EXPECT_EQ(board.PlayerIndex + 1, std::ssize(board.LeaderboardEntryData));
        EXPECT_GT(board.LeaderboardEntryData.front().RankReward, 0);
        EXPECT_NE(board.LeaderboardEntryData.back().FlagSprite, nullptr);
        EXPECT_GT(board.ExpireDateTime, ZorbGm::ServerTimeNow());
    }

    // Quotes, ampersand, equals sign, percent sign and a non-ASCII letter all have a meaning or an
    // escape in JSON or form encoding, so the name survives only if both sides treat them alike.
    const std::string name = "Zoë & \"Co\"=100%";
    LeaderboardDataUlmar::Instance().SetPlayerName(name);
    Score(500);
    EXPECT_THAT(controller->climbs, SizeIs(1));
    // Ranks count from 1 and rows from 0.
    EXPECT_EQ(League().RankingData()->Players.at(League().GetPlayerRank() - 1).playerName, name);
}

TEST_F(LeaderboardOverHttpTest, APeriodPaysWhatItsRowPromisedExactlyOnceWhetherItEndsDuringPlayOrNot) {
    StartLeaderboard();
    // The first round ends the period while the game runs; the second closes the game and moves
    // the clock on by an hour, the length of a league period.
    for (const bool endsDuringPlay : {true, false}) {
        SCOPED_TRACE(endsDuringPlay);
        Score(99'999);
        // Read before the period ends, because the renewed board no longer has this row.
        const int promised = OwnLeagueRow().RankReward;
        if (endsDuringPlay) EndLeaguePeriod();
        Restart();
        if (!endsDuringPlay) platform.clock.Advance(3600);
        StartLeaderboard();

        const std::vector<RewardModel> rewards = NimbRewardsController::ExtractAndMergeRewards();
        ASSERT_THAT(rewards, SizeIs(1));
        EXPECT_EQ(dynamic_cast<LeagueReward&>(*rewards[0].CustomReward).Coin(), promised);
        NimbRewardsController::ClaimReward(rewards[0].GetId());

        // A claimed reward must not come back with the next launch.
        Restart();
        StartLeaderboard();
        EXPECT_FALSE(NimbRewardsController::HasRewards());
    }
    EXPECT_EQ(League().Data().Level, 3u);
}

TEST_F(LeaderboardOverHttpTest, ARewardWhoseRepliesAreLostForLaunchesAndDaysComesWithALaterOneAndIsPaidOnce) {
    StartLeaderboard();
    Score(99'999);
    std::map<LeaderboardMode, int> promised;
    for (const LeaderboardParams& board : Boards()) {
        // Notes what each board offers now, to be compared with the payment much later.
        promised[board.Mode] = board.LeaderboardEntryData.at(board.PlayerIndex).RankReward;
    }
    Restart();
    platform.clock.Advance(3600);

    // The service settles the period and answers, but every answer that could carry the reward is lost, at launch
    // after launch over more than a day, by which the region's day has ended too.
    int lost = 0;
    bool losing = true;
    tamper = [&](const ServiceRequest& request) {
        // The service handles the request first, so it settles the period and changes its own
        // state even when the reply is then thrown away.
        const ServiceReply reply = service->Handle(request);
        const bool carries = request.path.ends_with("/initialize") || request.path.ends_with(kRefresh);
        // The counter goes up just for replies that are really lost; as it is at least 1 after the
        // increment, it doesn't change the condition.
        return carries && losing && ++lost ? ServiceReply{.status = 500} : reply;
    };
    for (int launch = 0; launch < 10; ++launch) {
        StartLeaderboard();
        StepSeconds(90);
        ASSERT_FALSE(NimbRewardsController::HasRewards());
        Restart();
        // Ten rounds of three hours make more than a day, enough to end the regional period but
        // not the general week.
        platform.clock.Advance(3 * 3600);
    }
    EXPECT_GE(lost, 10);
    losing = false;
    StartLeaderboard();
    // The wait covers several of the refreshes that follow a minute apart, in case the reward
    // doesn't come with the launch itself.
    ASSERT_TRUE(StepUntil(NimbRewardsController::HasRewards, 300));

    std::map<LeaderboardMode, int> paid;
    for (const RewardModel& reward : NimbRewardsController::ExtractAndMergeRewards()) {
        const auto& coins = dynamic_cast<LeagueReward&>(*reward.CustomReward);
        // Adds up per board, so a reward paid twice would show as too large an amount.
        paid[coins.Mode()] += static_cast<int>(coins.Coin());
        NimbRewardsController::ClaimReward(reward.GetId());
    }
    // The general board is absent because its week is still running.
    EXPECT_EQ(paid, (std::map<LeaderboardMode, int>{{LeaderboardMode::League, promised[LeaderboardMode::League]},
                                                    {LeaderboardMode::Regional, promised[LeaderboardMode::Regional]}}));

    for (int launch = 0; launch < 3; ++launch) {
        Restart();
        StartLeaderboard();
        EndLeaguePeriod();  // A refresh.
        EXPECT_FALSE(NimbRewardsController::HasRewards()) << launch;
    }
}

TEST_F(LeaderboardOverHttpTest, AFailingOrGarbledServiceAlwaysLeadsToAnAnswerAndNeverToAClimb) {
    StartLeaderboard();
    // A failing status with a readable body, then successful ones with an empty, foreign or
    // wrongly shaped body. The long run of brackets tries the parser with very deep nesting, and
    // the last two name the right board but carry impossible values.
    const ServiceReply replies[] = {{500, "[]"},
                                    {200, ""},
                                    {200, "<html>Sign in to this network</html>"},
                                    {200, "{}"},
                                    {200, "[null]"},
                                    {200, std::string(200'000, '[')},
                                    {200, R"([{"leaderboardId": 3, "players": [{"rank": -1}]}])"},
                                    {200, R"([{"leaderboardId": 3, "players": "none", "previousRank": 1e99}])"}};
    for (const ServiceReply& reply : replies) {
        // Cut short because one of the bodies is 200'000 characters long.
        SCOPED_TRACE(reply.body.substr(0, 100));
        tamper = [&](const ServiceRequest&) { return reply; };
        Score(500);
        controller->RefreshLeaderboards();
        // The own row stays on its starting rank, since no reply confirmed the points, and nothing
        // is left waiting.
        EXPECT_EQ(OwnLeagueRow().PlayerRank, 50u);
        EXPECT_FALSE(League().Pending());
    }
    StopServer();
    Score(500);
    // Even with no server to connect to, the caller gets all three boards.
    EXPECT_THAT(Boards(), SizeIs(3));
    EXPECT_THAT(controller->climbs, IsEmpty());

    tamper = nullptr;
    StartServer();
    // The first good reply after the failures is enough for a climb, with no restart of the
    // controller.
    Score(500);
    EXPECT_THAT(controller->climbs, SizeIs(1));
}

}  // namespace
