#include "engine/platform/Preferences.h"
#include "play/PlayTest.h"

namespace {

/// Each of these once left a level that could not be finished, or threw.
using DamageTest = PlayTest;

TEST_F(DamageTest, AnUnreadableInventoryIsReplaced) {
    LaunchInLevel("Trade");
    Quit();
    {
        SqlitePreferences save(folder.Path() / Game::kSaveFile);
        save.SetString("PlayerProps", "{garbage");
        save.Commit();
    }
    Restart();
    EXPECT_EQ(Play(1).front().name, "Trade");
}

TEST_F(DamageTest, TheTutorialCanBePlayedUnderOddSettings) {
    for (const char* settings :
         {R"({"freeItemUnlockedDefaultCount":0})", R"({"sliderActionType":0})", R"({"tierPrices":"150,x"})"}) {
        ForgetSave();
        Launch(settings);
        EXPECT_EQ(Play(1).front().name, "Tutorial") << settings;
    }
}

}  // namespace
