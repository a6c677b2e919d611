#include "game/minigames/dice/PopRows.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(PopRowsTest, APressNeverCrossesTheEndOfARow) {
    const PopRows rows({4, 4, 1, 5});
    EXPECT_THAT(rows.Groups(3, 5), ElementsAre(2, 3));
    EXPECT_THAT(rows.Groups(4, 3), ElementsAre(1, 2));
    EXPECT_THAT(rows.Groups(8, 6), ElementsAre(1, 1, 3, 1));

    EXPECT_TRUE(rows.AreNeighbours(4, 3));
    for (const auto& [one, other] : {std::pair{4, 5}, {5, 4}, {9, 8}, {9, 10}, {1, 3}}) {
        EXPECT_FALSE(rows.AreNeighbours(one, other)) << one << " and " << other;
    }
}

}  // namespace
