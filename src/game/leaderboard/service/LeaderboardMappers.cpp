/*
 * Turns the service's records into the game's board types, and a player's profile into JSON text.
 * The Ulmar mappers do the reading, avatar included, and the plain ones call them and reset the
 * avatar to 0. A profile that can't be read costs its own row, while a JsonShapeError from a
 * board's reward goes on to the caller.
 */
#include "game/leaderboard/service/LeaderboardMappers.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "sdk/runtime/DateTimeExtensions.h"

namespace {

// These keys must match the ones that LeaderboardProfileMapperUlmar reads, because the text comes
// back in rankings. Id, rank and score are left out, as the service sends them in fields of their
// own.
Json ProfileJson(const LeaderboardProfile& profile) {
    return {{"playerName", profile.playerName}, {"playerLevel", profile.playerLevel}, {"region", profile.region}};
}

LeaderboardRankingData WithoutAvatars(LeaderboardRankingData ranking) {
    for (LeaderboardProfileUlmar& profile : ranking.Players) profile.profilePicture = 0;
    return ranking;
}

}  // namespace

LeaderboardInfo LeaderboardInfoMapper::Map(const LeaderboardInfoDTO& source) const {
    LeaderboardInfo info{.Id = source.Id,
                         .ExpiresOn = DateTimeExtensions::FromUnixTimestamp(source.ExpiresOn),
                         .Level = source.Level,
                         .GameId = source.GameId,
                         .Mode = static_cast<LeaderboardMode>(source.Mode),
                         .Region = source.Region,
                         .RewardedPlayerCount = source.RewardedPlayerCount,
                         .PromotionRank = source.PromotionRank,
                         .RelegationRank = source.RelegationRank};
    // A board without reward text keeps a pot of 0 and nothing is parsed. The text {"soft": 500}
    // sets it to 500.
    if (!source.TotalReward.empty()) {
        const Json reward = ParseJson(source.TotalReward).value_or(Json());
        JsonRecord(reward).Read("soft", info.TotalReward.Soft);
    }
    return info;
}

LeaderboardRankingData LeaderboardRankingMapperUlmar::Map(const LeaderboardRankingDTO& source) const {
    // Found by its two types, so a mapper for this pair has to be registered before a ranking is
    // mapped.
    const auto profiles = NimbTypeMapper::GetMapper<std::string, LeaderboardProfileUlmar>();
    LeaderboardRankingData ranking{.Id = source.LeaderBoardId};
    for (const LeaderboardProfileDTO& row : source.Players) {
        try {
            // Map runs before emplace_back adds anything, so a profile that throws leaves no
            // half-filled row behind.
            LeaderboardProfileUlmar& profile = ranking.Players.emplace_back(profiles->Map(row.PlayerProfile));
            // These three come from the service's own fields, not from the profile text, which the
            // player wrote. The rows that remain keep their rank: if the second of three is
            // dropped, 1 and 3 are left.
            profile.playerId = row.PlayerId;
            profile.rank = row.Rank;
            profile.score = row.Score;
        } catch (const JsonShapeError&) {
            Log::Warning("Can not parse leaderboard profile. " + row.PlayerProfile);
        }
    }
    return ranking;
}

// The increase is a ranking with one more field, so the rows take the same path and bad profiles
// are dropped in the same way.
LeaderboardRankingData IncreaseScoreMapperUlmar::Map(const IncreaseScoreDTO& source) const {
    LeaderboardRankingData ranking = LeaderboardRankingMapperUlmar().Map(source);
    ranking.PreviousRank = source.PreviousRank;
    return ranking;
}

// Text that does not parse goes on as a null JSON value. A member missing from a readable profile
// keeps its default, so one without an avatar gets index 0.
LeaderboardProfileUlmar LeaderboardProfileMapperUlmar::Map(const std::string& source) const {
    const Json json = ParseJson(source).value_or(Json());
    const JsonRecord record(json);
    LeaderboardProfileUlmar profile;
    record.Read("playerName", profile.playerName);
    record.Read("playerLevel", profile.playerLevel);
    record.Read("region", profile.region);
    record.Read("profilePicture", profile.profilePicture);
    return profile;
}

std::string LeaderboardProfileUnmapperUlmar::Map(const LeaderboardProfileUlmar& source) const {
    // ProfileJson sees only the base part of the profile, so the avatar has to be added here.
    Json profile = ProfileJson(source);
    profile["profilePicture"] = source.profilePicture;
    return WriteJson(profile);
}

// The avatar is read and then cleared, so even here an avatar of the wrong kind costs the row.
LeaderboardRankingData LeaderboardRankingMapper::Map(const LeaderboardRankingDTO& source) const {
    return WithoutAvatars(LeaderboardRankingMapperUlmar().Map(source));
}

LeaderboardRankingData IncreaseScoreMapper::Map(const IncreaseScoreDTO& source) const {
    return WithoutAvatars(IncreaseScoreMapperUlmar().Map(source));
}

std::string LeaderboardProfileUnmapper::Map(const LeaderboardProfile& source) const {
    return WriteJson(ProfileJson(source));
}
