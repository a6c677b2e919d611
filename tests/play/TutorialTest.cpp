/*
 * Launches with one slider setting changed, expects the table's panel at once and has the tutorial
 * played to a win.
 */
#include "play/PlayTest.h"

namespace {

using TutorialTest = PlayTest;

TEST_F(TutorialTest, OpensOnTheTableRatherThanTheMenuAndCanBeWonByTapsAlone) {
    Launch(R"({"sliderActionType":2})");
    EXPECT_EQ(driver->Panel(), "InGamePanel");

    const std::vector<Bot::Result> played = Play(1);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played.front().won);
}

}  // namespace
