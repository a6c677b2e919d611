/*
 * Checks the leaderboard's rules that need no controller: sorting rows, making up names and
 * looking up mappers. Input is written by hand and results are compared directly, with no service
 * involved. The name tests work together: one covers form, length and variety over many seeds, the
 * other pins the exact names for chosen player ids.
 */
#include <limits>
#include <set>

#include "game/leaderboard/LeaderboardExtensions.h"
#include "game/leaderboard/NameGenerator.h"
#include "game/leaderboard/service/LeaderboardMappers.h"
#include "support/RuntimeTest.h"

namespace {

using LeaderboardModelTest = RuntimeTest;

TEST_F(LeaderboardModelTest, SortingMovesPlayersButNotRanksAndKeepsTiesInOrder) {
    // Each row holds id, rank and score. Player 5 has the last rank but the second-best score, so
    // sorting moves the row up to rank 2, and the ranks 1, 2, 3, 17, 18 stay in their places.
    // Players 2 and 3 tie at 4000 and keep their order.
    LeaderboardRankingData ranking{
        .Players = {{{1, 1, 5000}}, {{2, 2, 4000}}, {{3, 3, 4000}}, {{4, 17, 2000}}, {{5, 18, 4500}}}};
    LeaderboardSort::Sort(ranking.Players);

    std::vector<std::pair<int, int>> idsAndRanks;
    for (const LeaderboardProfile& row : ranking.Players) idsAndRanks.emplace_back(row.playerId, row.rank);
    EXPECT_EQ(idsAndRanks, (std::vector<std::pair<int, int>>{{1, 1}, {5, 2}, {2, 3}, {3, 17}, {4, 18}}));
    // Ranks jump from 3 to 17, and index 3 is the first row after that gap.
    EXPECT_EQ(LeaderboardSort::SeparationIndex(ranking), 3);
}

TEST_F(LeaderboardModelTest, NamesAreTwoWordsAndPerhapsANumberAndFitTheirLength) {
    std::set<std::string> names;
    for (int seed = -250; seed < 250; ++seed) {
        const std::string name = NameGenerator::GenerateName(17, seed);
        EXPECT_EQ(name, NameGenerator::GenerateName(17, seed));
        // The second name is made without a seed and has to obey the same form. The length is an
        // exclusive limit, so 16 characters is the longest allowed.
        for (const std::string& each : {name, NameGenerator::GenerateName(17)}) {
            EXPECT_THAT(each, testing::MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+([1-9][0-9])?"));
            EXPECT_LT(each.size(), 17u);
        }
        names.insert(name);
    }
    // Among 500 seeds a few names may coincide, but fewer than ten.
    EXPECT_GT(names.size(), 490u);
    // A limit of 6 leaves no room for two words.
    EXPECT_THROW(NameGenerator::GenerateName(6, 1), std::invalid_argument);
}

TEST_F(LeaderboardModelTest, APlayerIdGivesTheSameNameOnEveryDevice) {
    // Each device computes the name, so a change to the words, their order or the draws would rename every player.
    const struct {
        std::int64_t playerId;
        const char* name;
    } players[] = {{0, "GrouseSpider"},
                   {1, "CassowaryZebra62"},
                   {1001, "SpikeDunlin15"},
                   {12345, "GlazerCapuchin18"},
                   {-7, "ZebraShaker91"},
                   {(std::int64_t{1} << 32) + 12345, "GlazerCapuchin18"},
                   {std::numeric_limits<int>::min(), "BaneOriole68"}};
    for (const auto& [playerId, name] : players) {
        EXPECT_EQ(NameGenerator::GenerateName(17, LeaderboardExtensions::SeedOf(playerId)), name) << playerId;
    }
}

TEST_F(LeaderboardModelTest, APairOfTypesHasOneMapperOrNone) {
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template types.
    EXPECT_EQ((NimbTypeMapper::GetMapper<LeaderboardInfo, int>()), nullptr);
    // This pair is registered already, and a second mapper for it is refused instead of replacing
    // the first.
    EXPECT_THROW((NimbTypeMapper::RegisterMapper<LeaderboardInfoDTO, LeaderboardInfo, LeaderboardInfoMapper>()),
                 std::logic_error);
}

}  // namespace
