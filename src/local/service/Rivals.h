#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One row of a board.
struct Standing {
    std::int64_t playerId = 0;
    std::int64_t score = 0;
    std::string profile;  ///< JSON text.
};

/// The simulated players who fill a board's empty seats. A seed always gives the same ones.
struct Rivals {
    static constexpr int kAvatarCount = 12;

    static std::string ProfileText(const std::string& name, const std::string& region, int avatar);

    /// They keep playing: `progress` is the share of the board's period that has passed, 0..1.
    std::vector<Standing> At(double progress) const;

    int seed = 0;
    int count = 0;
    float spacing = 0;   ///< Points between neighbours at the foot of the board, when it opens.
    std::string region;  ///< Empty for players from everywhere.
};
