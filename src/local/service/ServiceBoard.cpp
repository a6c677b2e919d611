/*
 * Works out a board's expiry, ranking, rewards and level changes from its few saved fields and a
 * table of rules for its mode. Rivals are not saved: Ranking makes them again from the board's id
 * on each call, merges in the real members and sorts. RankOf searches that ranking, and RewardFor
 * and NextLevel take a rank counted from 1, as RankOf gives it.
 */
#include "local/service/ServiceBoard.h"

#include <algorithm>

#include "engine/core/JsonRecord.h"
#include "sdk/gamemaster/RankReward.h"

namespace {

// In milliseconds, and so are the opening time and the `now` that are reckoned with it.
constexpr std::int64_t kHour = 60 * 60 * 1000;
constexpr int kPromotionRank = 10;
constexpr int kRelegationRank = 40;

struct BoardRules {
    int rows;
    std::int64_t period;
    int paidRanks;
    int pot;        ///< Coins; a league's is this for each of its levels.
    float spacing;  ///< See Rivals. A won level is worth 300 to 700 points.
};

// Indexed by mode, so the rows must stay in the order of the mode constants.
constexpr BoardRules kRules[ServiceBoard::kModeCount] = {
    {.rows = 100, .period = 7 * 24 * kHour, .paidRanks = 50, .pot = 30'000, .spacing = 420},
    {.rows = 50, .period = 24 * kHour, .paidRanks = 25, .pot = 8'000, .spacing = 260},
    {.rows = 50, .period = kHour, .paidRanks = 30, .pot = 4'000, .spacing = 90},
};

int PotOf(const ServiceBoard& board) {
    return kRules[board.mode].pot * board.level;
}

}  // namespace

std::int64_t ServiceBoard::ExpiresOn() const {
    return openedOn + kRules[mode].period;
}

bool ServiceBoard::IsFull() const {
    return std::ssize(members) >= kRules[mode].rows;
}

Json ServiceBoard::Description() const {
    return {{"id", id},
            {"expiresOn", ExpiresOn()},
            {"level", level},
            {"mode", mode},
            {"region", mode == kRegion ? kCountryCode : ""},
            {"totalReward", WriteJson({{"soft", PotOf(*this)}})},
            {"rewardedPlayerCount", kRules[mode].paidRanks},
            {"promotionRank", mode == kLeague && level < kTopLeague ? kPromotionRank : kNoZone},
            {"relegationRank", mode == kLeague ? kRelegationRank : kNoZone}};
}

std::vector<Standing> ServiceBoard::Ranking(std::int64_t now) const {
    const BoardRules& rules = kRules[mode];
    // Rivals take only the seats that members leave. One more member drops the last seat, the one
    // with the highest opening score, and leaves the other rivals as they were. Spacing grows by a
    // fifth of its base per level: 420 becomes 588 at level 3.
    const Rivals rivals{.seed = id,
                        .count = rules.rows - static_cast<int>(members.size()),
                        .spacing = rules.spacing * (1 + 0.2f * static_cast<float>(level - 1)),
                        .region = mode == kRegion ? kCountryCode : ""};
    const double progress = static_cast<double>(now - openedOn) / static_cast<double>(rules.period);

    // The clamp holds rivals at their final scores once the board has expired, so a later call
    // ranks them the same.
    std::vector<Standing> ranking = rivals.At(std::clamp(progress, 0.0, 1.0));
    for (const Member& member : members) ranking.push_back({.playerId = member.playerId, .score = member.score});
    // Being stable, the sort leaves equal scores in the order they were added: rivals before
    // members, and members in their own order.
    std::ranges::stable_sort(ranking, std::greater(), &Standing::score);
    return ranking;
}

int ServiceBoard::RankOf(std::int64_t playerId, std::int64_t now) const {
    const std::vector<Standing> ranking = Ranking(now);
    // A player who is not on the board gets the rank after the last, 101 on a board of 100 rows.
    return static_cast<int>(std::ranges::find(ranking, playerId, &Standing::playerId) - ranking.begin()) + 1;
}

int ServiceBoard::RewardFor(int rank, float multiplier) const {
    return RankReward(rank, kRules[mode].paidRanks, PotOf(*this), multiplier);
}

int ServiceBoard::NextLevel(int rank) const {
    if (mode != kLeague) return 1;
    // The list draws the relegation line at a row, and the promotion line above it takes up one of those rows.
    const int row = level < kTopLeague ? rank : rank - 1;
    // Below the top league, rank 10 goes up and rank 40 goes down. In the top league rank 40 is
    // row 39 and stays, and rank 41 is the first to go down. The clamp keeps the winners there
    // from rising further, and level 1 from falling to 0.
    return std::clamp(level + (rank <= kPromotionRank) - (row >= kRelegationRank), 1, kTopLeague);
}

// The pointer leads into the board's own members, so a change made through it changes the board;
// null if the player is not a member.
ServiceBoard::Member* ServiceBoard::FindMember(std::int64_t playerId) {
    const auto found = std::ranges::find(members, playerId, &Member::playerId);
    return found == members.end() ? nullptr : &*found;
}

static void to_json(Json& json, const ServiceBoard::Member& member) {
    json = {{"playerId", member.playerId}, {"score", member.score}};
}

static void from_json(const Json& json, ServiceBoard::Member& member) {
    const JsonRecord record(json);
    member = {record.Require<std::int64_t>("playerId"), record.Require<std::int64_t>("score")};
}

void to_json(Json& json, const ServiceBoard& board) {
    json = {{"id", board.id},           {"mode", board.mode},
            {"level", board.level},     {"openedOn", board.openedOn},
            {"members", board.members}, {"membersSettled", board.membersSettled}};
}

void from_json(const Json& json, ServiceBoard& board) {
    const JsonRecord record(json);
    record.Read("id", board.id);
    record.Read("mode", board.mode);
    record.Read("level", board.level);
    record.Read("openedOn", board.openedOn);
    record.Read("members", board.members);
    record.Read("membersSettled", board.membersSettled);
    // The mode indexes kRules unchecked everywhere else, so a stored value outside the table has
    // to be stopped here.
    if (board.mode < 0 || board.mode >= ServiceBoard::kModeCount) throw JsonShapeError("Expected a board's mode");
}
