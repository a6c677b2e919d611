/*
 * Checks how a player name is cleaned and shortened for display, with length counted in letters
 * and not in bytes.
 */
#include <gtest/gtest.h>

#include "sdk/gamemaster/PlayerNames.h"

namespace {

TEST(PlayerNamesTest, ANameIsCutToWhatTheFieldTakesWithAnEllipsis) {
    // The ellipsis counts towards the limit of 16: 17 letters become 15 and the ellipsis. Control
    // characters vanish, and an invalid byte becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"Pip", "Pip"},
        {std::string(16, 'W'), std::string(16, 'W')},
        {std::string(17, 'W'), std::string(15, 'W') + "\u2026"},
        {std::string(60, 'W'), std::string(15, 'W') + "\u2026"},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},  // 20 bytes, 10 letters.
        {"Two\nlines\tand\x7f", "Twolinesand"},
        {"Bad\xff", "Bad\ufffd"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(PlayerNames::Fit(name), shown) << name;
    EXPECT_EQ(PlayerNames::Fit("Swapsies", 5), "Swap\u2026") << "where a row has less room";
}

}  // namespace
