/*
 * Calls the service's Handle directly, over a simulated clock and a store that can refuse writes
 * or lose what was not committed. Initialize comes first in each test of the service, because it
 * sets the player and the boards that the other helpers send along. Only Initialize and Refresh
 * renew the boards, so LeagueId names the league board that the last of them described, even after
 * its hour is over. A period that has ended is settled by a later request and not by the clock
 * itself. Most tests then compare replies, or the raw keys of the store.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "local/service/GameMasterService.h"
#include "local/service/OfferedRewards.h"
#include "local/service/ServiceBoard.h"
#include "local/service/ServiceLimits.h"
#include "sdk/gamemaster/RankReward.h"
#include "support/TestPlatform.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr double kHour = 3600;
// Both the mode of the league and its index among the boards, which come in the order of their
// modes.
constexpr int kLeague = 2;
const std::string kAccount = "gameId=1&secretKey=swapsies-local&";

// Replies carry some parts as JSON text inside a string, which needs a second parse.
Json Inner(const Json& text) {
    return ParseJson(text.get<std::string>()).value();
}

/// A session report of so many sessions, with keys counted from `first`.
std::string Sessions(int count, int first = 0) {
    Json sessions = Json::array();
    // Each session lasts 1 second, so the seconds played also count the sessions that were
    // accepted.
    for (int key = first; key < first + count; ++key) sessions.push_back({{"k", std::to_string(key)}, {"d", 1}});
    return WriteJson({{"impressionDataList", sessions}});
}

/// A progress report of so many steps, whose names are so long.
std::string Steps(int count, std::size_t nameLength) {
    Json steps = Json::array();
    for (int step = 0; step < count; ++step) {
        std::string name = std::to_string(step);
        // Pads with underscores, so Steps(1, 8) names its step "0_______". The max keeps a number
        // longer than the wanted length from being cut, which could make two names equal.
        name.resize(std::max(nameLength, name.size()), '_');
        steps.push_back({{"stepName", name}, {"stepCount", 1}, {"stepDuration", 1}, {"status", 1}});
    }
    return WriteJson(steps);
}

class GameMasterServiceTest : public testing::Test {
protected:
    Json Post(const std::string& path, const std::string& body) {
        const ServiceReply reply = service->Handle({"POST", path, body});
        // Does not stop the test, so the body is parsed even after a refusal.
        EXPECT_EQ(reply.status, 200) << reply.body;
        return ParseJson(reply.body).value();
    }

    /// Makes this device's player the caller of what follows.
    Json Initialize(const std::string& device = "a") {
        const Json reply = Post("/tracker/initialize", kAccount + "deviceId=" + device);
        player = reply["playerId"].dump();
        boards = Inner(reply["leaderboards"]);
        return reply;
    }

    Json Ask(const std::string& path, HttpForm form) {
        // These routes know the caller by the player's id alone and get no secret key, unlike the
        // tracker's.
        form.insert(form.end(), {{"gameId", "1"}, {"playerId", player}});
        return Post("/leaderboard/" + path, EncodeForm(form));
    }

    Json Refresh() {
        const Json reply = Ask("refreshLeaderboardData", {{"lbPlayerData", profile}});
        // From here on LeagueId may name a new board. A test that needs the ended one has to take
        // its id before.
        boards = Inner(reply["leaderboards"]);
        return Inner(reply["rewards"]);
    }

    Json Increase(std::int64_t points) {
        return Ask("increaseScore",
                   {{"leaderboards", LeagueId()}, {"playerData", profile}, {"deltaScore", std::to_string(points)}})
            .at(0);
    }

    Json OwnRow(const Json& ranking) const {
        for (const Json& row : ranking["players"]) {
            if (row["playerId"].dump() == player) return row;
        }
        // Fails the test at once, where an empty row would only give puzzling comparisons later.
        throw std::out_of_range("The caller is not in the ranking");
    }

    std::string LeagueId() const { return boards[kLeague]["id"].dump(); }

    /// Tops the league and lets its hour pass, so that the next request settles it. Gives the reward that it earns.
    Json WinLeague() {
        Increase(99'999);
        // Copied before the hour passes. The helper does not refresh, so LeagueId goes on naming
        // this ended board until the caller does.
        const Json ended = boards[kLeague];
        clock.Advance(kHour);
        const int coins = RankReward(1, ended["rewardedPlayerCount"], Inner(ended["totalReward"])["soft"], 1);
        return {{"sourceType", 1},
                {"sourceId", ended["id"]},
                {"reward", WriteJson({{"mode", kLeague}, {"rank", 1}, {"soft", coins}})}};
    }

    /// A new service over the same store, as when the program is started again.
    void Restart() { service.emplace(GameMasterService::Setup{.store = store, .clock = clock}); }

    // The clock and the store stand before the service because members are built in this order and
    // the service is built from both.
    SimulatedClock clock;
    KillablePreferences store;
    std::optional<GameMasterService> service{std::in_place, GameMasterService::Setup{.store = store, .clock = clock}};
    std::string player;
    Json boards;
    std::string profile = R"({"playerName":"Pip","playerLevel":0,"region":"NL","profilePicture":3})";
};

TEST_F(GameMasterServiceTest, RefusesWhatIsMalformedAndChangesNothing) {
    Initialize();
    clock.Advance(2 * kHour);  // Even the overdue change of period must wait for a sound request.
    const std::string tracked = kAccount + "playerId=" + player + "&";
    const std::string ranked = "gameId=1&playerId=" + player + "&leaderboards=3&";
    const std::string increase = ranked + EncodeForm({{"playerData", profile}});
    // Each request is paired with its status. 403 answers a wrong game, key or player and a full
    // quota, 400 a value that can not be read or is out of bounds. Two of the rankings requests
    // repeat a field that is already in the prefix, so the bad second value must not be
    // overlooked.
    const std::pair<ServiceRequest, int> cases[] = {
        {{"POST", "/tracker/initialize", "gameId=2&secretKey=swapsies-local&deviceId=b"}, 403},
        {{"POST", "/tracker/initialize", "gameId=1&secretKey=guess&deviceId=b"}, 403},
        {{"POST", "/tracker/initialize", kAccount + "deviceId="}, 400},
        {{"POST", "/tracker/initialize", kAccount + "deviceId=%4"}, 400},
        {{"POST", "/tracker/initialize", ""}, 400},
        {{"GET", "/tracker/initialize", kAccount + "deviceId=b"}, 405},
        {{"POST", "/tracker/unheardOf", tracked}, 404},
        {{"POST", "/tracker/updateSessionDataSuccess", "gameId=1&secretKey=guess&keys=a"}, 403},
        {{"POST", "/tracker/updateSessionData", kAccount + "playerId=5&sessionData={}"}, 403},
        {{"POST", "/tracker/updateSessionData",
          tracked + R"(sessionData={"impressionDataList":[{"k":"a","d":3},{"d":"x"}]})"},
         400},
        {{"POST", "/tracker/updateSession", tracked + "duration=5&rewardedWatched=x"}, 400},
        {{"POST", "/tracker/updatePlayerProgress", tracked + "progress=" + std::string(100'000, '[')}, 400},
        {{"POST", "/tracker/updatePlayerAbTestAttributes", tracked + "abTestId=1&abTestGroup=1.5"}, 400},
        {{"POST", "/tracker/performance", kAccount + "deviceModel=a"}, 400},
        {{"POST", "/leaderboard/getRankingList", ranked + "leaderboards=1,,2"}, 400},
        {{"POST", "/leaderboard/getRankingList", ranked + "gameId=2"}, 403},
        {{"POST", "/leaderboard/refreshLeaderboardData", ranked + "lbPlayerData=[]"}, 400},
        {{"POST", "/leaderboard/increaseScore", increase + "&deltaScore=-5"}, 400},
        {{"POST", "/leaderboard/increaseScore", increase + "&deltaScore=99999999999999999999"}, 400},
        // What would let the store grow without end, or cost more than its size, is held to a length.
        {{"POST", "/tracker/initialize", kAccount + "deviceId=" + std::string(ServiceLimits::kLargestRequest, 'd')},
         413},
        {{"POST", "/tracker/initialize", kAccount + "deviceId=" + std::string(201, 'd')}, 400},
        {{"POST", "/tracker/updatePlayerPushAttributes", tracked + "pushToken=" + std::string(5000, 't')}, 400},
        {{"POST", "/tracker/performance", kAccount + "qualitySetting=1&deviceModel=" + std::string(65, 'm')}, 400},
        {{"POST", "/tracker/updatePlayerProgress", tracked + EncodeForm({{"progress", Steps(1, 65)}})}, 400},
        {{"POST", "/tracker/updatePlayerProgress", tracked + EncodeForm({{"progress", Steps(2001, 8)}})}, 403},
        {{"POST", "/tracker/updateSessionData",
          tracked +
              EncodeForm({{"sessionData", R"({"impressionDataList":[{"k":")" + std::string(65, 'k') + R"("}]})"}})},
         400},
        {{"POST", "/tracker/updateSessionData", tracked + EncodeForm({{"sessionData", Sessions(1001)}})}, 403},
        {{"POST", "/leaderboard/refreshLeaderboardData",
          ranked + EncodeForm({{"lbPlayerData", profile.substr(0, profile.size() - 1) + R"(,"x":")" +
                                                    std::string(ServiceLimits::kLongestProfile, 'x') + "\"}"}})},
         400},
    };
    // Compared after each request, so one that is refused may leave behind neither a part of
    // itself nor the settling of the overdue period.
    const Preferences::Values before = store.All();
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.path + "?" + request.body.substr(0, 150));
        EXPECT_EQ(service->Handle(request).status, status);
        EXPECT_EQ(store.All(), before);
    }
}

TEST_F(GameMasterServiceTest, ASessionThatIsSentAgainCountsOnce) {
    Initialize();
    const std::string report =
        kAccount + "playerId=" + player + R"(&sessionData={"impressionDataList":[{"k":"7_9","d":30,"i":"{}"}]})";
    Post("/tracker/updateSessionData", report);
    // The key "7_9" is known by now, so the total stays at 30 seconds and does not become 60.
    Post("/tracker/updateSessionData", report);
    EXPECT_EQ(store.GetLong("player/" + player + "/secondsPlayed"), 30);
}

TEST_F(GameMasterServiceTest, SessionsThatAreConfirmedMakeRoomForMore) {
    Initialize();
    const std::string report = kAccount + "playerId=" + player + "&sessionData=";
    // Fills the quota exactly, so a single further session is refused.
    Post("/tracker/updateSessionData", report + Sessions(1000));
    EXPECT_EQ(service->Handle({"POST", "/tracker/updateSessionData", report + Sessions(1, 1000)}).status, 403);

    std::string keys = "0";
    for (int key = 1; key < 1000; ++key) keys += "," + std::to_string(key);
    // Confirming lets go of the keys but not of the time: another 1000 sessions fit, and the total
    // reaches 2000 seconds.
    Post("/tracker/updateSessionDataSuccess", kAccount + "keys=" + keys);
    Post("/tracker/updateSessionData", report + Sessions(1000, 1000));
    EXPECT_EQ(store.GetLong("player/" + player + "/secondsPlayed"), 2000);
}

TEST_F(GameMasterServiceTest, RankingsAreWholeOrderedAndHoldTheCaller) {
    Initialize();
    ASSERT_THAT(boards, SizeIs(3));
    // No board has the id 999. It is left out of the reply and does not spoil the rest.
    const Json rankings = Ask("getRankingList", {{"leaderboards", "1,2,3,999"}});
    ASSERT_THAT(rankings, SizeIs(3));

    // Rows and hours by mode: 100 players for a week, 50 for a day and 50 for an hour.
    const std::pair<std::size_t, double> expected[] = {{100, 7 * 24}, {50, 24}, {50, 1}};
    for (int mode = 0; mode < 3; ++mode) {
        const auto [rows, hours] = expected[mode];
        const Json& players = rankings[mode]["players"];
        EXPECT_EQ(boards[mode]["mode"], mode);
        EXPECT_EQ(boards[mode]["expiresOn"], clock.UtcNow().AddSeconds(hours * kHour).UnixMilliseconds());
        ASSERT_THAT(players, SizeIs(rows));
        // A newcomer without points stands in the last row.
        EXPECT_EQ(OwnRow(rankings[mode])["rank"], rows);

        std::set<std::int64_t> ids;
        for (std::size_t row = 0; row < rows; ++row) {
            EXPECT_EQ(players[row]["rank"], row + 1);
            // The first row is compared with itself, as it has none before it.
            EXPECT_LE(players[row]["score"], players[row ? row - 1 : 0]["score"]);
            EXPECT_TRUE(Inner(players[row]["playerData"])["playerName"].is_string());
            // Collected in a set, so a player listed twice would make it smaller than the number
            // of rows.
            ids.insert(players[row]["playerId"].get<std::int64_t>());
        }
        EXPECT_THAT(ids, SizeIs(rows));
    }
}

TEST_F(GameMasterServiceTest, EachWonLevelClimbsAFewLeagueRanksAndOthersSeeIt) {
    Initialize();
    int rank = 50;
    for (int level = 0; level < 8; ++level) {
        const Json ranking = Increase(500);
        // The rank that the last reply gave must be where this one says the climb began, so nobody
        // may overtake the caller unseen in between.
        EXPECT_EQ(ranking["previousRank"], rank);
        const int climb = rank - OwnRow(ranking)["rank"].get<int>();
        EXPECT_THAT(climb, testing::AllOf(testing::Ge(1), testing::Le(8)));
        rank -= climb;
    }
    // The score is already 8 × 500 = 4000, so the sum has to stop at the largest value and not
    // wrap to a negative one.
    Increase(INT64_MAX);

    // From here another player asks, who is seated on the same league board and must see the first
    // one's score and profile.
    Initialize("b");
    const Json players = Ask("getRankingList", {{"leaderboards", LeagueId()}})[0]["players"];
    EXPECT_THAT(players, SizeIs(50));
    EXPECT_EQ(players[0]["score"], INT64_MAX);
    EXPECT_EQ(players[0]["playerData"], profile);
}

// The line depends on the level: at level 2 rank 40 is already relegated, while at level 3 it
// stays and 41 is the first to go down.
TEST(ServiceBoardTest, OnlyRanksBelowTheLineThatTheListDrawsAreRelegated) {
    const ServiceBoard middle{.mode = ServiceBoard::kLeague, .level = 2};
    EXPECT_EQ(middle.NextLevel(39), 2);
    EXPECT_EQ(middle.NextLevel(40), 1);
    const ServiceBoard top{.mode = ServiceBoard::kLeague, .level = 3};
    EXPECT_EQ(top.NextLevel(40), 3);
    EXPECT_EQ(top.NextLevel(41), 2);
}

TEST_F(GameMasterServiceTest, PeriodsPromoteWinnersRelegateIdlersAndLeaveNothingBehind) {
    Initialize();
    const auto rewardKeys = [&] {
        Preferences::Values kept = store.All();
        std::erase_if(kept,
                      [&](const auto& entry) { return !entry.first.starts_with("player/" + player + "/reward"); });
        return kept;
    };
    // Counts what is stored apart from this player's rewards, to show that ended periods do not
    // pile up.
    const auto otherKeys = [&] { return store.All().size() - rewardKeys().size(); };
    const Preferences::Values unrewarded = rewardKeys();
    std::size_t storedKeys = 0;
    std::set<std::string> ids;
    std::vector<std::string> paid;
    std::string mayBePaid;
    // Points scored in a period and the level that follows. A win moves up one level until 3,
    // where a second win changes nothing, and a period without points moves down one, but the
    // first of them leads to level 1.
    for (const auto& [points, nextLevel] :
         {std::pair{0, 1}, {99'999, 2}, {99'999, 3}, {99'999, 3}, {0, 2}, {5000, 2}, {0, 1}}) {
        const std::string endedId = LeagueId();
        EXPECT_TRUE(ids.insert(endedId).second);
        Increase(points);
        paid.clear();  // The increase named the board that the last refresh described along with them.
        clock.Advance(kHour);
        // A board whose period is over is no longer given out, and this request also settles it.
        EXPECT_THAT(Ask("getRankingList", {{"leaderboards", endedId}}), IsEmpty());
        if (points == 99'999) paid.push_back(endedId);
        // Whether 5000 points reach a paid rank is left open, so this board's reward is taken out
        // of the comparison whether or not it came.
        if (points == 5000) mayBePaid = endedId;

        std::vector<std::string> carried;
        for (const Json& reward : Refresh()) carried.push_back(reward["sourceId"].dump());
        std::erase(carried, mayBePaid);
        // The Increase of each round names the board described along with the previous reward and
        // so confirms it. Only the period that has just ended may still be on offer.
        EXPECT_EQ(carried, paid) << "each paid period once, and on offer";
        EXPECT_EQ(boards[kLeague]["level"], nextLevel);
        EXPECT_EQ(boards[kLeague]["promotionRank"], nextLevel == 3 ? -1 : 10);
        // Taken at the top level, where the last such round overwrites the earlier ones. Three
        // more periods follow, and the count must come out the same.
        if (nextLevel == 3) storedKeys = otherKeys();
    }

    // Confirms whatever the last periods paid, so the keys for rewards must be back to what they
    // were before any was won.
    Ask("getRankingList", {{"leaderboards", LeagueId()}});
    EXPECT_THAT(Refresh(), IsEmpty());
    EXPECT_EQ(otherKeys(), storedKeys);
    EXPECT_EQ(rewardKeys(), unrewarded);
}

TEST_F(GameMasterServiceTest, ARewardIsOfferedUntilARequestNamesABoardThatOnlyRepliesCarryingItDescribed) {
    Initialize();
    const auto idsOf = [](const Json& described) {
        std::vector<std::string> ids;
        for (const Json& board : described) ids.push_back(board["id"].dump());
        return fmt::format("{}", fmt::join(ids, ","));
    };
    // Names the boards by all three routes, since each could be taken for a confirmation. The 0
    // points leave the ranking as it is.
    const auto name = [&](const std::string& ids) {
        Ask("getRankingList", {{"leaderboards", ids}});
        Ask("refreshLeaderboardData", {{"lbPlayerData", profile}, {"leaderboards", ids}});
        Ask("increaseScore", {{"leaderboards", ids}, {"playerData", profile}, {"deltaScore", "0"}});
    };
    const auto sourceIds = [](const Json& rewards) {
        std::vector<int> ids;
        for (const Json& reward : rewards) ids.push_back(reward["sourceId"]);
        return ids;
    };

    // A month of replies that never arrive keeps it on offer: only the boards that came before it are named.
    const std::string before = idsOf(boards);
    const Json won = WinLeague();
    name(before);
    for (int reply = 0; reply < 30; ++reply) {
        // Alternates the two requests whose replies carry rewards, and both must give the same
        // single one each time.
        const Json rewards = reply % 2 ? Refresh() : Inner(Initialize()["rewards"]);
        ASSERT_EQ(rewards, Json::array({won})) << reply;
        name(before);
        clock.Advance(kHour / 2);
        // A jump of 30 days, to show that a reward does not lapse with age.
        if (reply == 10) clock.Advance(30 * 24 * kHour);
    }

    // The league board that it came with vouches for it: scoring there names it.
    const Json second = WinLeague();
    name(before);
    ASSERT_EQ(sourceIds(Refresh()), (std::vector<int>{second["sourceId"]}));

    // So does every board joined later, here one of a period that paid nothing.
    clock.Advance(kHour);
    name(before);
    ASSERT_EQ(sourceIds(Refresh()), (std::vector<int>{second["sourceId"]}));
    // Now a board is named that came only with the second reward, so nothing is left on offer.
    name(LeagueId());
    EXPECT_THAT(Refresh(), IsEmpty());
}

TEST_F(GameMasterServiceTest, NoReplyCarriesMoreRewardsThanFitAndTheRestFollowOldestFirst) {
    Initialize();
    const int waiting = OfferedRewards::kMostRewardsInReply + 5;
    Json held = Json::array();
    for (int id = 1; id <= waiting; ++id) {
        // Negative ids can not clash with those of real boards, and their order tells which reward
        // is oldest.
        held.push_back({{"sourceType", 1}, {"sourceId", -id}, {"reward", R"({"mode":2,"rank":1,"soft":1})"}});
    }
    store.SetString("player/" + player + "/rewards", WriteJson(held));  // As a store that has held them long.
    const Json won = WinLeague();
    // Settles the won period. LeagueId still names the ended board here, which came before these
    // rewards and confirms none of them.
    Ask("getRankingList", {{"leaderboards", LeagueId()}});

    Json carried = Refresh();
    ASSERT_THAT(carried, SizeIs(OfferedRewards::kMostRewardsInReply));
    EXPECT_EQ(carried.front(), held.front());
    EXPECT_EQ(carried.back(), held[OfferedRewards::kMostRewardsInReply - 1]);

    // The board that came with the reward vouches only for what its replies carried.
    Ask("getRankingList", {{"leaderboards", LeagueId()}});
    carried = Refresh();
    // The first reply's rewards are confirmed, so of the limit + 5 held and the 1 won, 6 remain,
    // with the newest last.
    ASSERT_THAT(carried, SizeIs(6));
    EXPECT_EQ(carried.front(), held[OfferedRewards::kMostRewardsInReply]);
    EXPECT_EQ(carried.back(), won);
    Ask("getRankingList", {{"leaderboards", LeagueId()}});
    // Still 6: this board was first described by a reply without them, so naming it again says
    // nothing about them.
    EXPECT_THAT(Refresh(), SizeIs(6));

    // The next period's board came with all of them.
    Increase(0);
    clock.Advance(kHour);
    // The new period brings a new league board in the same reply as the 6, so naming that one
    // confirms them all.
    EXPECT_THAT(Refresh(), SizeIs(6));
    Ask("getRankingList", {{"leaderboards", LeagueId()}});
    EXPECT_THAT(Refresh(), IsEmpty());
}

TEST_F(GameMasterServiceTest, ThePlayersOfAStoreAreKnownToEachServiceStartedOverIt) {
    // Most requests carry nothing but the player's id to say who sends them.
    const auto expectAnswered = [&](const char* storeKind) {
        SCOPED_TRACE(storeKind);
        Ask("getRankingList", {{"leaderboards", LeagueId()}});
    };
    Initialize();
    const std::string drawn = player;
    Restart();
    // The same device gets its player back, which the new service can know only from the store.
    EXPECT_EQ(Initialize()["playerId"].dump(), drawn);
    expectAnswered("restarted");

    // As a version from before starting ids were drawn left its store: ids counted from 1001, and no first one.
    store = {};
    store.SetLong("lastPlayerId", 1002);
    store.SetLong("device/a", 1002);
    Restart();
    EXPECT_EQ(Initialize()["playerId"], 1002);
    expectAnswered("older");
    // A device that is new to the store gets the number after the last one given, 1002 + 1.
    EXPECT_EQ(Initialize("b")["playerId"], 1003);
    expectAnswered("older, a new player");
}

TEST_F(GameMasterServiceTest, TheRewardsThatAnOlderStoreHadOfferedAreOfferedAgain) {
    Initialize();
    const Json won = WinLeague();
    Ask("getRankingList", {{"leaderboards", LeagueId()}});
    // As older services left them, once replies had carried the reward.
    const std::string offeredCount = "player/" + player + "/rewardsOffered";
    const std::string carries = "player/" + player + "/rewardCarries";
    store.SetInt(offeredCount, 1);
    store.SetString(carries, WriteJson({{"1:" + won["sourceId"].dump(), {{"replies", 10}, {"since", 0}}}}));
    // No restart comes before this, so the old keys have to be dealt with by a request and not
    // only when the service starts. What they say about earlier replies does not count as a
    // confirmation, and both are removed.
    EXPECT_EQ(Refresh(), Json::array({won}));
    EXPECT_FALSE(store.Has(offeredCount));
    EXPECT_FALSE(store.Has(carries));
}

TEST_F(GameMasterServiceTest, ABoardStartsAgainWhenTheClockIsSetBackAndEndsAPeriodLater) {
    Initialize();
    Increase(99'999);
    const std::string setBackId = LeagueId();
    // Back by 1000 days, which would leave the old end of the period almost that far ahead.
    clock.Advance(-1000 * 24 * kHour);
    Initialize();
    EXPECT_EQ(LeagueId(), setBackId);
    // The period is measured anew from the earlier time, a full hour, while the board keeps its
    // id.
    EXPECT_EQ(boards[kLeague]["expiresOn"], clock.UtcNow().AddSeconds(kHour).UnixMilliseconds());

    clock.Advance(kHour);
    const Json rewards = Refresh();
    ASSERT_THAT(rewards, SizeIs(1));
    // The points scored before the clock was set back still count, so the period pays its reward
    // once it ends.
    EXPECT_EQ(rewards[0]["sourceId"].dump(), setBackId);
    EXPECT_NE(LeagueId(), setBackId);
}

}  // namespace

TEST_F(GameMasterServiceTest, OthersSeeALongNameCutToTheLengthOfTheNameField) {
    Initialize("a");
    profile = WriteJson({{"playerName", std::string(60, 'W')}, {"region", "NL"}, {"profilePicture", 3}});
    Increase(99'999);

    Initialize("b");
    const Json leader = Ask("getRankingList", {{"leaderboards", LeagueId()}})[0]["players"][0];
    // The 60 letters become 15 and an ellipsis, 16 characters together.
    EXPECT_EQ(Inner(leader["playerData"])["playerName"], std::string(15, 'W') + "\u2026");
}

TEST_F(GameMasterServiceTest, AFullBoardSendsTheNextPlayerToANewOne) {
    Initialize("first");
    const std::string firstBoard = LeagueId();
    // Seats 2 to 50 join the first player, which makes 50 in all, the size of a league board.
    for (int seat = 2; seat <= 50; ++seat) {
        Initialize("player" + std::to_string(seat));
        ASSERT_EQ(LeagueId(), firstBoard);
    }
    Initialize("fifty-first");
    EXPECT_NE(LeagueId(), firstBoard);
    // The new board shows 50 rows as well, although only one device has joined it, so the service
    // fills the other seats itself.
    EXPECT_THAT(Ask("getRankingList", {{"leaderboards", LeagueId()}})[0]["players"], SizeIs(50));
}

TEST_F(GameMasterServiceTest, AFullStoreTakesNothingMoreButStillLetsKeysGo) {
    Initialize();
    // The filler alone is as large as all that may be stored, and the player's own keys come on
    // top.
    store.SetString("filler", std::string(ServiceLimits::kMostStoredBytes, 'x'));
    const Preferences::Values before = store.All();
    EXPECT_EQ(service->Handle({"POST", "/tracker/initialize", kAccount + "deviceId=b"}).status, 507);
    EXPECT_EQ(
        service->Handle({"POST", "/leaderboard/getRankingList", "gameId=1&leaderboards=1&playerId=" + player}).status,
        507);
    // Even asking for a ranking is refused with 507, and neither request may leave a trace.
    EXPECT_EQ(store.All(), before);

    // Confirming sessions only removes keys. Refusing it here would take away a way to make room
    // again.
    Post("/tracker/updateSessionDataSuccess", kAccount + "keys=x");
    EXPECT_EQ(service->Handle({"GET", "/getServerTime", ""}).status, 200);
}

TEST_F(GameMasterServiceTest, ARequestThatCanNotBeCommittedIsAnsweredWithTryAgainAndChangesNothing) {
    Initialize();
    const std::string tracked = kAccount + "playerId=" + player + "&";
    // With the session 5000 reported below, these 999 make exactly the 1000 that a player may have
    // waiting, so the report fits even before that one is confirmed.
    const std::string sessions = tracked + EncodeForm({{"sessionData", Sessions(999)}});
    const std::string progress = tracked + EncodeForm({{"progress", Steps(1, 8)}});
    const std::string increase =
        "gameId=1&playerId=" + player + "&" +
        EncodeForm({{"leaderboards", LeagueId()}, {"playerData", profile}, {"deltaScore", "5"}});
    Post("/tracker/updateSessionData", tracked + EncodeForm({{"sessionData", Sessions(1, 5000)}}));
    const std::pair<const char*, std::string> requests[] = {
        {"/tracker/initialize", kAccount + "deviceId=b"},
        {"/tracker/updateSessionData", sessions},
        {"/tracker/updateSessionDataSuccess", kAccount + "keys=5000"},
        {"/tracker/updatePlayerProgress", progress},
        {"/leaderboard/increaseScore", increase},
    };
    const Preferences::Values before = store.All();
    store.refusesWrites = true;
    // Repeated, so that anything a refused request left in the service's memory would show in a
    // later round.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [path, body] : requests) {
            SCOPED_TRACE(path);
            const ServiceReply reply = service->Handle({"POST", path, body});
            EXPECT_EQ(reply.status, 503);
            EXPECT_EQ(ParseJson(reply.body).value()["ServerReturnCode"], -1);
            EXPECT_EQ(store.All(), before);
        }
        // What changes nothing needs no disk.
        EXPECT_EQ(service->Handle({"GET", "/getServerTime", ""}).status, 200);
        // The score is read while the store still refuses writes. It would be 5 or more if the
        // service had kept the points it could not commit.
        EXPECT_EQ(OwnRow(Ask("getRankingList", {{"leaderboards", LeagueId()}}).at(0))["score"], 0);
    }

    // Sent again once the disk is back, each counts once, and a kill keeps it.
    store.refusesWrites = false;
    for (const auto& [path, body] : requests) Post(path, body);
    // Drops what was not committed, and the restart drops what only the service knew, so the
    // checks below see just what a kill would leave.
    store.LoseUncommitted();
    Restart();
    // The 1 second from before the refusals and 999 from the report that was sent again.
    EXPECT_EQ(store.GetLong("player/" + player + "/secondsPlayed"), 1000);
    EXPECT_FALSE(store.Has("session/5000"));
    EXPECT_EQ(store.GetLong("player/" + player + "/won/0_______"), 1);
    EXPECT_EQ(OwnRow(Ask("getRankingList", {{"leaderboards", LeagueId()}}).at(0))["score"], 5);
    // The device that was turned away three times still gets a player of its own, distinct from
    // the first.
    EXPECT_NE(Initialize("b")["playerId"].dump(), Initialize("a")["playerId"].dump());
}

TEST_F(GameMasterServiceTest, TheIdsOfANewStoreThatCanNotBeWrittenAreKeptWithItsFirstChange) {
    store = {};
    store.refusesWrites = true;
    // The service must start and tell the time even over an empty store that takes no writes.
    Restart();
    EXPECT_EQ(service->Handle({"GET", "/getServerTime", ""}).status, 200);
    EXPECT_EQ(service->Handle({"POST", "/tracker/initialize", kAccount + "deviceId=a"}).status, 503);
    store.refusesWrites = false;
    const std::string first = Initialize()["playerId"].dump();
    // A new store's ids begin at a high number, far from the 1001 that older stores counted from.
    EXPECT_GE(std::stoll(first), 1'000'000'000);
    store.LoseUncommitted();
    Restart();
    // Only a start of the ids saved together with the player lets the service know this device
    // again after the loss.
    EXPECT_EQ(Initialize()["playerId"].dump(), first);
}

TEST_F(GameMasterServiceTest, RequestsFromManyThreadsAtOnceAreEachAppliedInWhole) {
    Initialize();
    const std::string report = kAccount + "playerId=" + player + "&sessionData=";
    constexpr int kThreads = 16;
    constexpr int kRequestsEach = 50;
    std::atomic<int> refused = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The number of the thread is copied because the loop goes on changing it. The rest may be
        // captured by reference, as the threads are joined while it still exists.
        threads.emplace_back([&, thread] {
            // Each thread reports keys of its own, 0 to 49, 50 to 99 and so on. The 800 together
            // stay under the 1000 that may wait, so none may be refused.
            for (int request = thread * kRequestsEach; request < (thread + 1) * kRequestsEach; ++request) {
                refused +=
                    service->Handle({"POST", "/tracker/updateSessionData", report + Sessions(1, request)}).status !=
                    200;
            }
        });
    }
    // Destroying a jthread joins it, so all requests are done before the results are read.
    threads.clear();

    EXPECT_EQ(refused, 0);
    // One second for each of 16 × 50 sessions. Two requests that read the same total before
    // writing would lose one.
    EXPECT_EQ(store.GetLong("player/" + player + "/secondsPlayed"), kThreads * kRequestsEach);
}
