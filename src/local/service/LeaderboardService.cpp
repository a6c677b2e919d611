/*
 * Puts players on boards, adds to their scores, ranks them and pays them when a board has ended.
 * No timer drives this: every request goes through LiveBoards, which has Settle close a player's
 * ended board and Join find the next. Boards are copies loaded from the store, so a change lasts
 * only once SaveBoard has written it. The request methods parse their form at once and return a
 * closure that checks the player, takes the receipt for rewards and then turns to the boards. The
 * closures take no lock, so the caller must run them one at a time.
 */
#include "local/service/LeaderboardService.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/JsonRecord.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "local/service/RequestForm.h"
#include "local/service/ServiceLimits.h"
#include "sdk/gamemaster/PlayerNames.h"

namespace {

constexpr int kLeaderboardSource = 1;
// One counter serves all modes and levels: after board 7 comes board 8, whichever mode opens it.
constexpr char kLastBoardIdKey[] = "lastBoardId";
constexpr char kProfile[] = "profile";

std::vector<int> IdsOf(const std::vector<ServiceBoard>& boards) {
    std::vector<int> ids;
    for (const ServiceBoard& board : boards) ids.push_back(board.id);
    return ids;
}

std::string BoardKey(int id) {
    return fmt::format("board/{}", id);
}

struct SentProfile {
    std::string text;
};

void from_json(const Json& json, SentProfile& profile) {
    const JsonRecord record(json);
    // Only these three members reach the stored text; whatever else a client puts in its profile
    // is dropped.
    profile.text = Rivals::ProfileText(PlayerNames::Fit(record.Require<std::string>("playerName")),
                                       record.Require<std::string>("region"), record.Require<int>("profilePicture"));
}

/// Other players are sent this text, so it is checked and written anew.
std::string ProfileField(const RequestForm& form, const char* name) {
    const std::optional<SentProfile> profile =
        JsonRecord::Parse<SentProfile>(form.Text(name, ServiceLimits::kLongestProfile));
    // Refuse must not return, as the next line reads the profile unchecked.
    if (!profile) RequestForm::Refuse(name);
    return profile->text;
}

}  // namespace

Json LeaderboardService::Introduce(std::int64_t playerId) {
    // Comes before Offer, since it may settle an ended board, and the reward granted for that can
    // then go out in this same reply.
    const std::vector<ServiceBoard> boards = LiveBoards(playerId);
    const Json rewards = _rewards.Offer(playerId, IdsOf(boards));
    return {{"leaderboards", WriteJson(Describe(boards))}, {"rewards", WriteJson(rewards)}};
}

LeaderboardService::Answer LeaderboardService::Refresh(const RequestForm& form) {
    const std::int64_t player = form.Long("playerId");
    // All three modes are answered anyway; the boards named are what the game knows.
    std::vector<int> known = form.Has("leaderboards") ? form.Ints("leaderboards") : std::vector<int>();
    return [this, player, known = std::move(known), profile = ProfileField(form, "lbPlayerData")] {
        _players.Check(player);
        // Taken before Introduce, so that a reward the game is shown to have is not offered again
        // in this reply.
        _rewards.TakeReceipt(player, known);
        _setup.store.SetString(ServicePlayers::Key(player, kProfile), profile);
        return Introduce(player);
    };
}

LeaderboardService::Answer LeaderboardService::GetRankings(const RequestForm& form) {
    const std::int64_t player = form.Long("playerId");
    return [this, player, ids = form.Ints("leaderboards")] {
        _players.Check(player);
        _rewards.TakeReceipt(player, ids);
        Json rankings = Json::array();
        // Only the player's own live boards are ranked. Other ids add nothing, so the array may be
        // shorter than the list asked for, or empty.
        for (const ServiceBoard& board : LiveBoards(player, ids)) rankings.push_back(RankingOf(board));
        return rankings;
    };
}

LeaderboardService::Answer LeaderboardService::IncreaseScore(const RequestForm& form) {
    const std::int64_t player = form.Long("playerId");
    const std::vector<int> ids = form.Ints("leaderboards");
    const std::int64_t delta = form.Amount("deltaScore");
    return [this, player, ids, delta, profile = ProfileField(form, "playerData")] {
        _players.Check(player);
        _rewards.TakeReceipt(player, ids);
        _setup.store.SetString(ServicePlayers::Key(player, kProfile), profile);
        return AddScore(player, ids, delta);
    };
}

Json LeaderboardService::AddScore(std::int64_t player, const std::vector<int>& ids, std::int64_t delta) {
    Json rankings = Json::array();
    for (ServiceBoard& board : LiveBoards(player, ids)) {
        // Read before the score changes; the new rank shows in the rows that RankingOf writes
        // afterwards.
        const int previousRank = board.RankOf(player, Now());
        // Never null here, as LiveBoards gives only boards that the player is a member of. The
        // reference points into this copy of the board, which is why SaveBoard must follow.
        std::int64_t& score = board.FindMember(player)->score;
        // Stops at the largest value M instead of overflowing: with a score of M - 3 and a delta
        // of 10, the minimum is M - 10, and adding 10 gives M. The delta must be 0 or more, or the
        // subtraction itself would overflow.
        score = std::min(score, std::numeric_limits<std::int64_t>::max() - delta) + delta;
        SaveBoard(board);
        rankings.push_back(RankingOf(board));
        rankings.back()["previousRank"] = previousRank;
    }
    return rankings;
}

std::int64_t LeaderboardService::Now() const {
    return _setup.clock.UtcNow().UnixMilliseconds();
}

// Gives nothing when no stored text parses as a board, so callers treat a deleted board and an id
// that was never set alike.
std::optional<ServiceBoard> LeaderboardService::LoadBoard(int id) {
    std::optional<ServiceBoard> board = JsonRecord::Parse<ServiceBoard>(_setup.store.GetString(BoardKey(id)));
    // A clock set back since the board opened would stretch its period by as much; it starts again from now instead.
    if (board && board->openedOn > Now()) {
        board->openedOn = Now();
        SaveBoard(*board);
    }
    return board;
}

void LeaderboardService::SaveBoard(const ServiceBoard& board) {
    _setup.store.SetString(BoardKey(board.id), WriteJson(board));
}

std::vector<ServiceBoard> LeaderboardService::LiveBoards(std::int64_t playerId) {
    std::vector<ServiceBoard> boards;
    for (int mode = 0; mode < ServiceBoard::kModeCount; ++mode) {
        const std::string key = ServicePlayers::Key(playerId, fmt::format("board/{}", mode));
        std::optional<ServiceBoard> board = LoadBoard(_setup.store.GetInt(key));
        if (!board || !board->FindMember(playerId)) {
            board = Join(playerId, mode, 1);
        } else if (Now() >= board->ExpiresOn()) {
            // Settle runs first because it gives the level to join. However long the player was
            // away, just one board is settled, as they join the next only on their return.
            board = Join(playerId, mode, Settle(playerId, *board));
        }
        // Without this, the next request would find the ended board again and could pay for it
        // twice.
        _setup.store.SetInt(key, board->id);
        boards.push_back(std::move(*board));
    }
    return boards;
}

std::vector<ServiceBoard> LeaderboardService::LiveBoards(std::int64_t playerId, const std::vector<int>& ids) {
    // Rolls over all modes before it filters, so boards that the ids don't name move on too. If
    // board 7 has just given way to board 9, the ids [7] match nothing, and a score sent for 7 is
    // not added to 9.
    std::vector<ServiceBoard> boards = LiveBoards(playerId);
    std::erase_if(boards, [&](const ServiceBoard& board) { return std::ranges::count(ids, board.id) == 0; });
    return boards;
}

ServiceBoard LeaderboardService::Join(std::int64_t playerId, int mode, int level) {
    const std::string liveKey = fmt::format("liveBoard/{}/{}", mode, level);
    std::optional<ServiceBoard> board = LoadBoard(_setup.store.GetInt(liveKey));
    // A full board gives way to a new one for later players, while its members stay on it through
    // the key that LiveBoards keeps for each of them.
    if (!board || Now() >= board->ExpiresOn() || board->IsFull()) {
        board = {.id = _setup.store.GetInt(kLastBoardIdKey) + 1, .mode = mode, .level = level, .openedOn = Now()};
        _setup.store.SetInt(kLastBoardIdKey, board->id);
        _setup.store.SetInt(liveKey, board->id);
    }
    if (!board->FindMember(playerId)) {
        board->members.push_back({.playerId = playerId});
        _rewards.Join(playerId, board->id);
    }
    SaveBoard(*board);
    return *board;
}

int LeaderboardService::Settle(std::int64_t playerId, ServiceBoard board) {
    // Ranked as of the board's end, so members who come back at different times are measured at
    // the same moment.
    const int rank = board.RankOf(playerId, board.ExpiresOn());
    // A score of 0 earns nothing, whatever the rank. The player must be a member, which LiveBoards
    // has checked.
    const int coins = board.FindMember(playerId)->score > 0 ? board.RewardFor(rank, _setup.rewardMultiplier) : 0;
    if (coins > 0) {
        _rewards.Grant(playerId, {{"sourceType", kLeaderboardSource},
                                  {"sourceId", board.id},
                                  {"reward", WriteJson({{"mode", board.mode}, {"rank", rank}, {"soft", coins}})}});
    }

    // The board stays until its last member is settled, since the others still need it for their
    // ranks. With 3 members, the counts 1 and 2 save it and 3 deletes it.
    if (++board.membersSettled < std::ssize(board.members)) {
        SaveBoard(board);
    } else {
        _setup.store.Delete(BoardKey(board.id));
    }
    return board.NextLevel(rank);
}

Json LeaderboardService::Describe(const std::vector<ServiceBoard>& boards) const {
    Json descriptions = Json::array();
    for (const ServiceBoard& board : boards) {
        descriptions.push_back(board.Description());
        // A negative id goes out as its unsigned 32-bit value: -1 becomes 4294967295.
        descriptions.back()["gameId"] = static_cast<std::uint32_t>(_setup.gameId);
    }
    return descriptions;
}

Json LeaderboardService::RankingOf(const ServiceBoard& board) const {
    Json rows = Json::array();
    for (Standing& row : board.Ranking(Now())) {
        if (row.profile.empty()) {
            // Serves players who are on a board but have no profile stored, such as those who have
            // only initialised: player 12 shows as "Player12".
            const std::string nameless =
                Rivals::ProfileText(fmt::format("Player{}", row.playerId), ServiceBoard::kCountryCode, 0);
            row.profile = _setup.store.GetString(ServicePlayers::Key(row.playerId, kProfile), nameless);
        }
        Json written;
        written["playerId"] = row.playerId;
        // The rank is the row's position: with 2 rows written, the next gets 3. Equal scores thus
        // get different ranks, in the order that Ranking gives.
        written["rank"] = rows.size() + 1;
        written["score"] = row.score;
        written["playerData"] = std::move(row.profile);
        rows.push_back(std::move(written));
    }
    return {{"leaderboardId", board.id}, {"players", std::move(rows)}};
}
