#include "game/leaderboard/service/LeaderboardDTO.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "game/leaderboard/service/NimbJsonUtility.h"

static void from_json(const Json& json, LeaderboardInfoDTO& board) {
    const JsonRecord record(json);
    record.Read("id", board.Id);
    record.Read("expiresOn", board.ExpiresOn);
    record.Read("level", board.Level);
    record.Read("gameId", board.GameId);
    record.Read("mode", board.Mode);
    record.Read("region", board.Region);
    record.Read("totalReward", board.TotalReward);
    record.Read("rewardedPlayerCount", board.RewardedPlayerCount);
    record.Read("promotionRank", board.PromotionRank);
    record.Read("relegationRank", board.RelegationRank);
}

static void from_json(const Json& json, LeaderboardProfileDTO& row) {
    const JsonRecord record(json);
    record.Read("playerId", row.PlayerId);
    record.Read("rank", row.Rank);
    if (row.Rank == 0) throw JsonShapeError("Expected a rank from 1");
    record.Read("score", row.Score);
    // Anything but a text is one more unreadable profile, which costs its own row and not the board.
    if (record.Has("playerData") && json["playerData"].is_string()) record.Read("playerData", row.PlayerProfile);
}

static void from_json(const Json& json, LeaderboardRankingDTO& ranking) {
    const JsonRecord record(json);
    record.Read("leaderboardId", ranking.LeaderBoardId);
    std::vector<Json> rows;
    record.Read("players", rows);
    // A row that can't be read costs only itself, as an unreadable profile does: the board shows the others.
    std::size_t unreadable = 0;
    for (const Json& row : rows) {
        try {
            ranking.Players.push_back(JsonRecord::As<LeaderboardProfileDTO>(row));
        } catch (const JsonShapeError&) {
            ++unreadable;
        }
    }
    if (unreadable > 0) {
        Log::Warning(fmt::format("Leaderboard {} sent rows that can not be read: {} of {}", ranking.LeaderBoardId,
                                 unreadable, rows.size()));
    }
    // Then again, a board of which nothing can be read is no news, and keeps what the player saw last.
    if (!rows.empty() && ranking.Players.empty()) throw JsonShapeError("Expected a readable row");
}

static void from_json(const Json& json, IncreaseScoreDTO& increase) {
    from_json(json, static_cast<LeaderboardRankingDTO&>(increase));
    JsonRecord(json).Read("previousRank", increase.PreviousRank);
}

template <class Record>
LeaderboardRecords<Record> LeaderboardRecords<Record>::FromArrayText(const std::string& text) {
    const Json wrapped = ParseJson(NimbJsonUtility::WrapAsObject("leaderboards", text)).value_or(Json());
    return {JsonRecord(wrapped).Require<std::vector<Record>>("leaderboards")};
}

template struct LeaderboardRecords<LeaderboardInfoDTO>;
template struct LeaderboardRecords<LeaderboardRankingDTO>;
template struct LeaderboardRecords<IncreaseScoreDTO>;
