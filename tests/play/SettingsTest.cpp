/*
 * Works the settings popup and the debug panel through their buttons, then checks what has been
 * stored, in two cases after a restart.
 */
#include "engine/platform/Preferences.h"
#include "game/data/PlayerData.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "game/leaderboard/ProfileController.h"
#include "play/PlayTest.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

using SettingsTest = PlayTest;

TEST_F(SettingsTest, SwitchesLastARestart) {
    LaunchInLevel("Trade", R"({"leaderboardEnabled":false})");
    for (const char* button : {"Settings", "SoundOn", "VibrationOn", "Close"}) Press(button);
    Restart();
    EXPECT_FALSE(PlayerData::Sound());
    EXPECT_FALSE(ZorbVibrationController::VibrationEnabled());
}

TEST_F(SettingsTest, AnAvatarThisVersionLacksStaysChosenUntilThePlayerStepsOn) {
    LaunchInLevel("Trade");
    LeaderboardDataUlmar& own = LeaderboardDataUlmar::Instance();
    const PlayerIconContainer& images = ProfileController::Instance()->ProfileImages();
    // An index past the last picture. Confirming a new name must not overwrite it with the picture
    // shown in its place.
    own.SetProfilePicture(images.Count() + 5);
    Press("Settings");
    Press("Name");
    driver->Type("\bZ\n");
    EXPECT_EQ(own.ProfilePicture(), images.Count() + 5);

    const int shown = own.ShownProfilePicture(images);
    Press("NextAvatar");
    // The step starts from the picture shown, not from the stored index, and wraps: after the last
    // picture comes 0.
    EXPECT_EQ(own.ProfilePicture(), (shown + 1) % images.Count());
}

TEST_F(SettingsTest, TheDebugPanelNeedsItsOptionAndAWipeLeavesNothing) {
    LaunchInLevel("Trade");
    EXPECT_FALSE(driver->FindTarget("Debug"));

    options.debug = true;
    Restart();
    const int coins = PlayerData::CurrencyAmount();
    Press("Debug");
    Press("Coin+");
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + 1000);
    for (int swipe = 0; swipe < 3; ++swipe) driver->Drag({300, 400}, {300, 1500}, 0.3f);
    driver->Wait(2);
    Press("ClearPlayerPrefs");
    EXPECT_TRUE(Runtime::Current().IsQuitRequested());
    // The game has to close before its file is opened here, which also proves that nothing is
    // written back on the way out.
    Quit();
    EXPECT_TRUE(SqlitePreferences(folder.Path() / Game::kSaveFile).All().empty());
}

}  // namespace
