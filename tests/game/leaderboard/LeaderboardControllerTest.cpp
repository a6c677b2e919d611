/*
 * Runs the leaderboard controller against a simulated service and checks requests, board states
 * and the climbs it announces. A test starts the controller, may put a fixed reply for a path into
 * the scripted map, then scores points or lets time pass. An empty optional in that map holds a
 * request open until the map is cleared, which makes overlapping requests testable. Replies stay
 * in force until replaced, so the order of scripting, scoring and clearing decides what each
 * request meets.
 */
#include <fmt/format.h>

#include "engine/core/Json.h"
#include "game/leaderboard/LeaderboardExtensions.h"
#include "game/rewards/NimbRewardsController.h"
#include "support/LeaderboardTest.h"
#include "support/ServiceTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Adds builders for hand-written increase replies to the shared leaderboard fixture.
class LeaderboardControllerTest : public LeaderboardTest<ServiceTest> {
protected:
    // The profile travels as JSON text inside a string, so a test can pass broken text or a bare
    // number in its place. Scores fall as ranks rise, rank 1 having 999, which keeps rows in a
    // consistent order.
    static Json Row(std::int64_t playerId, int rank, Json profile = R"({"playerName": "Rival", "region": "NL"})") {
        return {{"playerId", playerId}, {"rank", rank}, {"score", 1000 - rank}, {"playerData", std::move(profile)}};
    }

    // The reply names the league board alone, so the other two boards find themselves missing from
    // it. The league's current id is written in, which means the controller must be started first.
    void AnswerIncreaseWith(int previousRank, const std::vector<Json>& rows) {
        const Json league = {
            {"leaderboardId", League().LeaderboardId()}, {"previousRank", previousRank}, {"players", rows}};
        scripted[kIncrease] = {.status = 200, .body = WriteJson(Json::array({league}))};
    }
};

TEST_F(LeaderboardControllerTest, StaysOffWithoutItsSwitchOrWithUnreadableFirstBoards) {
    SetRemoteSettings("{}");
    StartLeaderboard();
    EXPECT_FALSE(controller->IsEnabled());

    // Null, an empty list, text that is no JSON, an id given as text, and a list with an
    // unreadable reward.
    for (const Json& boards :
         {Json(), Json::array(), Json("oops"), Json(R"([{"id": "3"}])"), Json(R"([{}, {"totalReward": "{"}])")}) {
        SCOPED_TRACE(WriteJson(boards));
        Restart();
        // The switch is on in this reply, so what keeps the controller off is the boards and
        // nothing else.
        scripted["/initialize"] = {.status = 200,
                                   .body = WriteJson({{"ServerReturnCode", 0},
                                                      {"playerId", 42},
                                                      {"gameSettings", R"({"leaderboardEnabled": true})"},
                                                      {"settings", R"({"leaderboardEnabled": true})"},
                                                      {"leaderboards", boards}})};
        StartLeaderboard();
        Score(500);
        EXPECT_FALSE(controller->IsEnabled());
        EXPECT_EQ(controller->GetLeaderboardId(LeaderboardMode::General), -1);
        EXPECT_THAT(Boards(), IsEmpty());
    }
    // Points scored while the controller is off must not turn into requests.
    EXPECT_THAT(RequestsTo(kIncrease), IsEmpty());
}

TEST_F(LeaderboardControllerTest, WhoeverHearsOfTheFirstBoardsMayAskForThemAtOnce) {
    std::size_t boardCount = 0;
    // Subscribed before the start because the event is raised during it. The handler asks for the
    // boards from inside the event, when the controller must already be able to answer.
    NimbLeaderboardController::Initialized().Subscribe(Owner::Run(), [&] {
        const auto count = [&](bool, const std::vector<LeaderboardParams>& boards) { boardCount = boards.size(); };
        LeaderboardControllerUlmar::Instance()->GetLeaderboardData(Owner::Run(), count, true, {1, 2, 3});
    });
    StartLeaderboard();
    EXPECT_EQ(boardCount, 3u);
    // The request made from the handler is the single one; the start adds none of its own.
    EXPECT_THAT(RequestsTo(kRanking), SizeIs(1));
}

TEST_F(LeaderboardControllerTest, RankingsAreKeptForAMinuteFromTheFirstUpdate) {
    StartLeaderboard();
    StepSeconds(50);
    // An increase updates the boards at 50 s but doesn't extend their minute, so they expire 61 s
    // after the start and not 61 s after this.
    Score(500);
    EXPECT_THAT(Boards(), SizeIs(3));
    EXPECT_THAT(RequestsTo(kRanking), SizeIs(1));

    StepSeconds(11);
    EXPECT_EQ(League().GetRankingState(), RankingState::DataExpired);
    EXPECT_EQ(Boards().at(2).PlayerPreviousRank, 50);
    // Asking for the expired boards sends one request that covers all three ids, with the commas
    // encoded as %2C.
    ASSERT_THAT(RequestsTo(kRanking), SizeIs(2));
    EXPECT_EQ(EncodeForm(RequestsTo(kRanking)[1].form),
              fmt::format("playerId={}&gameId=1&leaderboards=1%2C2%2C3", ZorbGm::PlayerId()));
}

TEST_F(LeaderboardControllerTest, AClimbIsShownAtMostOnceAMinute) {
    StartLeaderboard();
    // One point isn't enough to pass anybody, so there is no climb to show.
    Score(1);
    EXPECT_THAT(controller->climbs, IsEmpty());

    Score(500);
    Score(500);
    ASSERT_THAT(controller->climbs, SizeIs(1));
    EXPECT_EQ(controller->climbs[0].PlayerPreviousRank, 50);
    // The index counts from 0, so anything below 49 is a better place than rank 50.
    EXPECT_LT(controller->climbs[0].PlayerIndex, 49);

    // Beyond the minute the next gain in rank may be shown again.
    StepSeconds(61);
    Score(500);
    EXPECT_THAT(controller->climbs, SizeIs(2));
}

TEST_F(LeaderboardControllerTest, AClimbNeedsAnOwnRowAndMayStartBeyondTheRows) {
    StartLeaderboard();
    const std::int64_t me = ZorbGm::PlayerId();
    // The player's own row is absent here, so there is no place to climb to.
    AnswerIncreaseWith(2, {Row(7, 1), Row(8, 2)});
    Score(500);
    // Losing the unreadable first row moves the own row to the front of the list, but its rank is
    // still 2, the same as before, so this is no climb.
    AnswerIncreaseWith(2, {Row(7, 1, "unreadable"), Row(me, 2), Row(8, 3)});
    Score(500);
    EXPECT_THAT(controller->climbs, IsEmpty());

    // From just below a short list onto its last row.
    AnswerIncreaseWith(6, {Row(7, 1), Row(8, 2), Row(9, 3), Row(10, 4), Row(me, 5)});
    Score(500);
    ASSERT_THAT(controller->climbs, SizeIs(1));
    // Rank 6 lies outside the five rows and is kept as the starting point, while index 4 is the
    // last row.
    EXPECT_EQ(controller->climbs[0].PlayerPreviousRank, 6);
    EXPECT_EQ(controller->climbs[0].PlayerIndex, 4);
}

TEST_F(LeaderboardControllerTest, AnUnreadableProfileCostsOnlyItsRow) {
    StartLeaderboard();
    // Players 6, 8 and 9 are dropped for broken text, a number as name and a number as profile.
    // Player 7 and the own row remain, which puts the own row at index 1.
    AnswerIncreaseWith(0, {Row(6, 1, "<b>"), Row(7, 2, R"({"region": "nl", "profilePicture": 99})"),
                           Row(8, 3, R"({"playerName": 5})"), Row(9, 4, 17), Row(ZorbGm::PlayerId(), 5)});
    Score(500);

    // The reply leaves out the general board, which therefore keeps its local increase and reports
    // no change.
    EXPECT_EQ(controller->GetLeaderboardByMode(LeaderboardMode::General)->GetRankingState(),
              RankingState::IncreasedWithNoChange);
    const LeaderboardParams league = Boards().at(2);
    ASSERT_THAT(league.LeaderboardEntryData, SizeIs(2));
    EXPECT_EQ(league.PlayerIndex, 1);
    // Picture 99 isn't among the icons, so the one drawn from the player id 7 stands in for it.
    EXPECT_EQ(league.LeaderboardEntryData[0].ProfilePicture,
              controller->CharacterIcons().Item(controller->CharacterIcons().GetRandomIcon(7)));
    EXPECT_EQ(league.LeaderboardEntryData[1].PlayerName, LeaderboardDataUlmar::Instance().PlayerName());
}

TEST_F(LeaderboardControllerTest, ARowWithAnImpossibleRankOrScoreCostsOnlyItself) {
    StartLeaderboard();
    const std::int64_t me = ZorbGm::PlayerId();
    Json rival = Row(7, 1);
    // A large score that is still valid: 2 to the power 40 needs more than 32 bits but fits the
    // 64-bit field.
    rival["score"] = std::uint64_t{1} << 40;
    std::vector<Json> rows = {rival};
    // Each pair spoils one member of an otherwise good row. The edges matter: a rank of 2 to the
    // power 32 would become 0 if cut to 32 bits, 1e20 exceeds an unsigned 64-bit score and 1e19 a
    // signed 64-bit id.
    for (const auto& [member, value] : std::vector<std::pair<const char*, Json>>{{"rank", 0},
                                                                                 {"rank", -1},
                                                                                 {"rank", std::int64_t{1} << 32},
                                                                                 {"rank", "2"},
                                                                                 {"score", -1},
                                                                                 {"score", 1e20},
                                                                                 {"score", 2.5},
                                                                                 {"playerId", 1e19}}) {
        rows.push_back(Row(8, 2));
        rows.back()[member] = value;
    }
    rows.push_back(Row(me, 2));
    Json rankings = Json::array();
    // The same rows go to each league id, so one reply tests all three boards.
    for (int id : LeaderboardDataUlmar::Instance().LeagueIds().Values()) {
        rankings.push_back({{"leaderboardId", id}, {"players", rows}});
    }

    // As the first answer of a launch, when a failure would leave the board with nothing to show.
    Restart();
    scripted[kRanking] = {.status = 200, .body = WriteJson(rankings)};
    StartLeaderboard();
    const std::vector<LeaderboardParams> boards = Boards();
    ASSERT_THAT(boards, SizeIs(3));
    for (const LeaderboardParams& board : boards) {
        ASSERT_TRUE(board.IsAvailable());
        // Of the ten rows the rival and the player survive. A power of two converts to float
        // exactly, which allows the plain comparison of the score below.
        ASSERT_THAT(board.LeaderboardEntryData, SizeIs(2));
        EXPECT_EQ(board.LeaderboardEntryData[0].PlayerId, 7);
        EXPECT_EQ(board.LeaderboardEntryData[0].PlayerScore, 0x1p40f);
        EXPECT_EQ(board.PlayerIndex, 1);
    }
}

TEST_F(LeaderboardControllerTest, IncreasesMadeWhileOneIsInFlightAreAddedUpAndFollowIt) {
    StartLeaderboard();
    // Holds the first increase open, so 20 and 3 are scored while the 100 is still on its way.
    scripted[kIncrease] = std::nullopt;
    for (const int points : {100, 20, 3}) Score(points);
    EXPECT_TRUE(League().Pending());
    scripted.clear();

    EXPECT_EQ(OwnLeagueRow().PlayerScore, 123);
    // Three scores make two requests: the first carries 100, the second the gathered 23.
    ASSERT_THAT(RequestsTo(kIncrease), SizeIs(2));
    EXPECT_EQ(FieldOf(RequestsTo(kIncrease)[1], "deltaScore"), "23");
}

TEST_F(LeaderboardControllerTest, AReplyThatLacksABoardLeavesItWithTheLocalIncrease) {
    StartLeaderboard();
    scripted[kIncrease] = {.status = 200, .body = "[]"};
    // Counted as 2 to the power 63, this amount and the next add up to exactly the largest
    // unsigned 64-bit score.
    Score(INT64_MIN);
    Score(INT64_MAX);

    EXPECT_EQ(League().GetPlayerRank(), 1);
    EXPECT_EQ(League().RankingData()->Players[0].score, UINT64_MAX);
    EXPECT_EQ(League().RankingData()->Players[0].rank, 1u);
    // The ranks are handed out anew down the whole list after the local increase, so the last of
    // the 50 rows must still have rank 50.
    EXPECT_EQ(League().RankingData()->Players[49].rank, 50u);
    EXPECT_THAT(controller->climbs, IsEmpty());
}

TEST_F(LeaderboardControllerTest, ABoardThatEndsOfflineIsRenewedWhenTheConnectionReturns) {
    StartLeaderboard();
    // Remembered now, because the renewed board gets another id.
    const int endedId = League().LeaderboardId();
    int expiries = 0;
    NimbLeaderboardController::LeaderboardExpired().Subscribe(Owner::Run(), [&] { ++expiries; });
    platform.device.online = false;
    // Gives the controller time to notice the lost connection before points are scored.
    StepSeconds(2);
    Score(500);
    EndLeaguePeriod();
    EXPECT_EQ(League().State(), LeaderboardState::Expired);

    platform.device.online = true;
    StepSeconds(2);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(League().State(), LeaderboardState::Live);
    // A renewed board starts without any ranking, as that belongs to the ended period.
    EXPECT_EQ(League().GetRankingState(), RankingState::NotInitialized);
    EXPECT_NE(LeaderboardDataUlmar::Instance().LeagueIds()[LeaderboardMode::League], endedId);
    EXPECT_THAT(RequestsTo(kIncrease), IsEmpty()) << "points earned offline are dropped";
}

TEST_F(LeaderboardControllerTest, NoBoardRunsLongerThanItsPeriodWhicheverWayTheClockHasMoved) {
    constexpr double kDay = 24 * 3600;
    const std::pair<LeaderboardMode, double> periods[] = {
        {LeaderboardMode::General, 7 * kDay}, {LeaderboardMode::Regional, kDay}, {LeaderboardMode::League, 3600}};
    StartLeaderboard();
    // Back by a few years, back to the clock's first day, and on by more than any period.
    for (const DateTime moved : {platform.clock.UtcNow().AddSeconds(-1000 * kDay), DateTime(0),
                                 platform.clock.UtcNow().AddSeconds(10 * kDay)}) {
        SCOPED_TRACE(moved.Ticks());
        Restart();
        platform.clock = SimulatedClock(moved);
        StartLeaderboard();
        for (const auto& [mode, period] : periods) {
            // Whatever the jump, the time left may not exceed one full period of that mode.
            const TimeSpan left = controller->GetLeaderboardByMode(mode)->Data().ExpiresOn - ZorbGm::ServerTimeNow();
            EXPECT_LE(left.TotalSeconds(), period);
            // Before 1970 no end can be written, and the boards show as ended.
            if (moved > DateTime::UnixEpoch()) {
                EXPECT_GT(left.TotalSeconds(), 0);
            }
        }
    }
}

TEST_F(LeaderboardControllerTest, AFailedRefreshIsRetriedEachMinuteAndMeanwhileTheOtherBoardsScore) {
    StartLeaderboard();
    // A reply with a reward but no boards: the reward is taken, while the league stays expired.
    scripted[kRefresh] = {.status = 200, .body = R"({"rewards": "[{\"sourceType\": 1, \"sourceId\": 9}]"})"};
    EndLeaguePeriod();
    EXPECT_TRUE(NimbRewardsController::HasRewards());
    Score(500);
    // The expired league is left out of the increase, and boards 1 and 2 go on scoring.
    EXPECT_EQ(FieldOf(RequestsTo(kIncrease).at(0), "leaderboards"), "1,2");

    // The second entry has an unknown mode. It spoils the whole reply, so the good entry for board
    // 3 isn't used either.
    scripted[kRefresh] = {.status = 200, .body = R"({"leaderboards": "[{\"id\": 3, \"mode\": 2}, {\"mode\": 9}]"})"};
    StepSeconds(61);
    EXPECT_EQ(League().State(), LeaderboardState::Expired);
    scripted.clear();
    StepSeconds(61);
    // One request at the end of the period and one after each wait of 61 seconds.
    EXPECT_THAT(RequestsTo(kRefresh), SizeIs(3));
    EXPECT_EQ(League().State(), LeaderboardState::Live);
    EXPECT_THAT(controller->climbs, IsEmpty());
}

TEST_F(LeaderboardControllerTest, ABoardWhoseIdChangesDuringARequestStopsPendingAndItsAskerFails) {
    StartLeaderboard();
    // Lets the rankings expire, since fresh ones would be answered without a request to hold open.
    StepSeconds(61);
    scripted[kRanking] = scripted[kIncrease] = std::nullopt;
    // Stays empty until the callback comes, so an answer of false can be told from no answer.
    std::optional<bool> succeeded;
    controller->GetLeaderboardData(Owner::Run(), [&](bool success, const auto&) { succeeded = success; }, true,
                                   {League().LeaderboardId()});
    Score(500);
    // The league gets a new id while both requests for the old one are open; their replies arrive
    // after the map is cleared and no longer match a board.
    EndLeaguePeriod();
    scripted.clear();
    StepFrames(3);

    EXPECT_FALSE(League().Pending());
    EXPECT_EQ(succeeded, false);
    EXPECT_THAT(controller->climbs, IsEmpty());
    // The 500 points belonged to the ended board and must not appear on the new one.
    EXPECT_EQ(OwnLeagueRow().PlayerScore, 0);
}

TEST_F(LeaderboardControllerTest, TheOwnProfileFollowsFromThePlayerIdUntilItIsChosen) {
    LeaderboardDataUlmar& own = LeaderboardDataUlmar::Instance();
    EXPECT_EQ(own.Region(), "NaN");
    StartLeaderboard();
    EXPECT_EQ(own.Region(), "NL");
    EXPECT_EQ(own.PlayerName(), own.PlayerName());
    // The name is worked out again at each call and isn't stored before the player chooses one.
    EXPECT_FALSE(platform.preferences.Has("leaderboard_playerName"));

    own.SetPlayerName("Pip");
    own.SetRegion("FR");
    own.SetProfilePicture(12);
    // The chosen name and picture go into the profile, but the region remains the NL known since
    // the start, in spite of the FR set above.
    EXPECT_EQ(own.SerializedPlayerProfile(),
              R"({"playerName":"Pip","playerLevel":0,"region":"NL","profilePicture":12})");

    // An avatar that this version lacks, though the service knows the row by one it has, shows as the seeded one.
    const std::int64_t me = ZorbGm::PlayerId();
    AnswerIncreaseWith(0, {Row(me, 1, R"({"profilePicture": 3})")});
    Score(500);
    const PlayerIconContainer& icons = controller->CharacterIcons();
    // If the seeded icon happened to be 3, the check below couldn't tell the fallback from the
    // picture the service sent.
    ASSERT_NE(icons.GetRandomIcon(LeaderboardExtensions::SeedOf(me)), 3);
    EXPECT_EQ(Boards().at(2).LeaderboardEntryData.at(0).ProfilePicture,
              icons.Item(icons.GetRandomIcon(LeaderboardExtensions::SeedOf(me))));
}

}  // namespace
