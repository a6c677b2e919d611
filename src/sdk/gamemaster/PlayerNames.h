#pragma once

#include <string>
#include <string_view>

/// Leaderboard names, which players write and every other player reads.
struct PlayerNames {
    /// Characters of a name: what the name field takes, what the service keeps, and what fits a leaderboard row.
    static constexpr int kLongest = 16;

    /// The name as a name field would take it: no control characters, and at most `longest` characters, the last
    /// of them an ellipsis when some had to go.
    static std::string Fit(std::string_view name, int longest = kLongest);
};
