#include <fstream>

#include "backend/storage/SqliteDatabase.h"
#include "engine/platform/Preferences.h"
#include "game/data/PlayerData.h"
#include "play/PlayTest.h"
#include "play/QuotaDisk.h"

namespace {

constexpr char kNotSaved[] = "Progress not saved";
constexpr char kSavedAgain[] = "Progress saved";
constexpr char kSetAside[] = "A fresh start";
constexpr std::uintmax_t kRoomy = 1 << 30;

class SaveTest : public PlayTest {
protected:
    /// As another program reads it once the game has closed it.
    std::int64_t StoredLevel() const {
        const auto rows =
            SqliteDatabase(folder.Path() / Game::kSaveFile).Run("SELECT value FROM prefs WHERE key = 'PlayerLevel'");
        return rows.empty() ? 0 : std::get<std::int64_t>(*rows.at(0).at(0));
    }

    /// Lets time pass, or plays while the bot is given the turn, noting each time one of the cards comes into view.
    void Watch(float seconds) {
        driver->WaitUntil([&] { return Look(), false; }, seconds);
    }
    bool Look() {
        for (const char* text : {kNotSaved, kSavedAgain, kSetAside}) {
            const bool inView = Shows(text);
            if (inView && !_inView[text]) ++sightings[text];
            _inView[text] = inView;
        }
        return true;
    }

    std::map<std::string, int> sightings;

private:
    std::map<std::string, bool> _inView;
};

TEST_F(SaveTest, ASaveThatFailsIsTriedAgainAndThePlayerToldOnceAndWhenItWorksAgain) {
    QuotaDisk disk(folder.Path());
    LaunchInLevel("Trade");
    disk.LeaveFree(0);

    const int level = PlayerData::PlayerLevel();
    ASSERT_TRUE(PlayUntil([&] { return Look() && PlayerData::PlayerLevel() > level && !driver->Level().empty(); }));
    driver->SetPaused(true);  // Which writes every statistic to the store.
    driver->SetPaused(false);
    Watch(12);
    EXPECT_TRUE(Preferences::Current().IsFailing());
    EXPECT_EQ(sightings[kNotSaved], 1);
    EXPECT_EQ(sightings[kSavedAgain], 0);

    disk.LeaveFree(kRoomy);
    Watch(12);
    EXPECT_FALSE(Preferences::Current().IsFailing());
    EXPECT_EQ(sightings[kNotSaved], 1);
    EXPECT_EQ(sightings[kSavedAgain], 1);
    // Nothing has written the raised level to the store since it failed: it was kept waiting.
    const int shownLevel = PlayerData::PlayerLevel();
    Quit();
    EXPECT_EQ(StoredLevel(), shownLevel);
}

TEST_F(SaveTest, ASaveThatKeepsFailingAndPassingIsToldNoMoreOftenThanACardCanBeRead) {
    QuotaDisk disk(folder.Path());
    LaunchInLevel("Trade");
    for (int flip = 0; flip < 10; ++flip) {
        disk.LeaveFree(0);
        Preferences::Current().SetInt("Flips", flip);  // Something for the next commit to fail on.
        Watch(1.1f);
        disk.LeaveFree(kRoomy);
        Watch(1.1f);
    }
    ASSERT_FALSE(Preferences::Current().IsFailing());

    // The card in view may go, and one more may follow it with the latest word, that all is saved.
    sightings.clear();
    Watch(30);
    EXPECT_LE(sightings[kNotSaved] + sightings[kSavedAgain], 1);
    EXPECT_EQ(sightings[kNotSaved], 0);
    Quit();
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndThePlayerToldOnceWhereItIs) {
    std::filesystem::create_directories(folder.Path());
    std::ofstream(folder.Path() / Game::kSaveFile) << "Not a save, though long enough to be taken for one.";
    Launch();
    EXPECT_TRUE(Shows(kSetAside));
    const std::string copy = (folder.Path() / "prefs.sqlite.damaged").string();
    EXPECT_TRUE(std::ranges::any_of(driver->Texts(), [&](std::string text) {
        if (text.starts_with("...")) text.erase(0, 3);  // A long path is cut at its start.
        return text.size() > 20 && copy.ends_with(text);
    }));
    Watch(20);
    EXPECT_FALSE(Shows(kSetAside));

    Restart();
    Watch(12);
    EXPECT_EQ(sightings[kSetAside], 1);
}

TEST_F(SaveTest, AQuitOnANearlyFullDiskLosesNothing) {
    QuotaDisk disk(folder.Path());
    LaunchInLevel("Trade");
    Quit();
    disk.LeaveFree(148 * 1024);

    Restart();
    Play(3);
    PlayerData::AddCurrency(25);  // As the last coin of a level would land, in the frame of the quit.
    const int shownLevel = PlayerData::PlayerLevel();
    const int shownCoins = PlayerData::CurrencyAmount();
    Runtime::Current().Quit();
    // The logs of the game and of its service have taken the room that there was.
    ASSERT_TRUE(Preferences::Current().IsFailing());
    Quit();

    disk.LeaveFree(kRoomy);
    Restart();
    EXPECT_EQ(PlayerData::PlayerLevel(), shownLevel);
    EXPECT_EQ(PlayerData::CurrencyAmount(), shownCoins);
    Quit();
}

}  // namespace
