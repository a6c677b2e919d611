#include <fmt/format.h>

#include "engine/core/Log.h"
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

TEST_F(DamageTest, APriceTableThatLacksARankGivesWayToTheShippedOne) {
    for (const char* prices : {"1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,8,9,10,11,12,13"}) {
        SCOPED_TRACE(prices);
        ForgetSave();
        int told = 0;
        const auto count = [&](LogType, const std::string& line) {
            told += line.find("default prices") != std::string::npos;
        };
        Launch(fmt::format(R"({{"tierPrices":"{}"}})", prices), [&] { Log::Written().Subscribe(Owner::Run(), count); });
        EXPECT_EQ(Play(6).size(), 6);
        EXPECT_EQ(told, 1);
    }
}

}  // namespace
