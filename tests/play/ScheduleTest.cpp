/*
 * Checks which level comes next for a given player level and remote settings. Empty templates
 * named A, B and C stand in for mini games, and each pick is shortened to its first letter, so a
 * row of the table reads as six levels in a row, with T for a trade.
 */
#include "engine/scene/Templates.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/flow/schedule/DefaultLevelController.h"
#include "game/flow/schedule/SequentialLevelController.h"
#include "play/PlayTest.h"

namespace {

class ScheduleTest : public PlayTest {
protected:
    /// Six picks of a schedule that is built at the first of them.
    std::string Picks(int firstLevel) {
        // Names without a template are dropped from the order, so these must be registered before
        // the schedule is built.
        for (const char* name : {"A", "B", "C"})
            Templates::Register(std::string("Levels/Level_") + name, [](GameObject&) {});
        PlayerData::SetPlayerLevel(firstLevel);
        const auto schedule = SequentialLevelController::CreateWithLevelInfos();
        std::string picks;
        for (int level = firstLevel; level < firstLevel + 6; ++level) picks += schedule->GetNextLevel(level).front();
        return picks;
    }
};

TEST_F(ScheduleTest, FollowsTheRemoteOrderAndFallsBackOnTrade) {
    struct Case {
        const char* settings;
        int firstLevel;
        const char* picks;
    };
    // The place in the order follows from the level number, not from the picks made so far: levels
    // 2 to 7 give TATBTC, and starting at 5 gives BTC again. In the fourth row just A and C take
    // turns: B, with a blank before it, drops out like `Missing`. The second order type starts its
    // list at level 2, so level 1 is a trade.
    const Case cases[] = {
        {R"({"miniGameOrder":"A,B,C"})", 2, "TATBTC"},
        {R"({"miniGameOrder":"A,B,C"})", 5, "BTCTAT"},
        {R"({"miniGameOrder":"A,B,C"})", 6, "TCTATB"},
        {R"({"miniGameOrder":" A, B,Missing,C "})", 2, "TATCTA"},
        {R"({"miniGameOrder":"A,B","miniGameInterval":3,"miniGameInitial":3})", 2, "TTATTB"},
        {R"({"miniGameOrder":"A","miniGameEnabled":false})", 2, "TTTTTT"},
        {R"({"miniGameOrder":"Missing,"})", 2, "TTTTTT"},
        {R"({"miniGameOrder":"A","miniGameInterval":0})", 9, "ATATAT"},
        {R"({"levelOrderType2Enabled":true,"levelOrderType2Order":"A,Trade,B"})", 2, "ATBATB"},
        {R"({"levelOrderType2Enabled":true,"levelOrderType2Order":"A,B"})", 1, "TABABA"},
        {R"({"levelOrderType2Enabled":true,"miniGameEnabled":false})", 2, "TTTTTT"},
    };
    for (const auto& [settings, firstLevel, picks] : cases) {
        Launch(settings);
        EXPECT_EQ(Picks(firstLevel), picks) << settings << " from level " << firstLevel;
    }
    // Two names are used up by level 3, which starts again at A.
    EXPECT_EQ(DefaultLevelController({"A", "B"}).GetNextLevel(3), "A");
    EXPECT_EQ(DefaultLevelController({}).GetNextLevel(3), "Trade");
}

TEST_F(ScheduleTest, AForcedNameIsUsedOnceAndAnUnknownOneIsATrade) {
    LaunchInLevel("../Missing");
    EXPECT_EQ(driver->Level(), "Trade");
    // Cleared on use, or every later level would be forced as well.
    EXPECT_EQ(InGameController::Instance()->ForcedLevelName, "");
}

}  // namespace
