/*
 * Checks the SQLite-backed preference store against real files in a temporary folder: values
 * survive a reopening, damaged files are set aside, and failed commits lose nothing. The fixture
 * gathers log lines in messages, so that a test can also check how often trouble is reported. Full
 * disks come from FullDisk and locks from a second SqliteDatabase connection; LockWaits swaps
 * SQLite's default system layer to measure the time spent waiting for them.
 */
#include "backend/storage/SqlitePreferences.h"

#include <sqlite3.h>

#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "support/FullDisk.h"
#include "support/RuntimeTest.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SqlitePreferencesTest : public RuntimeTest {
protected:
    SqlitePreferencesTest() {
        Log::Written().Subscribe(Owner::Run(), [this](LogType, const std::string& line) { messages.push_back(line); });
    }
    ~SqlitePreferencesTest() override { fs::remove_all(folder); }

    void SaveCoins(int coins) {
        SqlitePreferences store(file);
        store.SetInt("coins", coins);
        store.Commit();
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    const fs::path folder = fs::temp_directory_path() / fmt::format("swapsies-store-{}", getpid());
    // The fixture does not create "new"; opening a store has to.
    const fs::path file = folder / "new" / "prefs.sqlite";
    std::vector<std::string> messages;
};

sqlite3_vfs* realSystem = nullptr;
sqlite3_vfs countingSystem{};
long waitedMicroseconds = 0;

// Takes the place of xSleep in the copied system table. The real method is handed its own table,
// not the counting copy.
int Sleep(sqlite3_vfs*, int microseconds) {
    waitedMicroseconds += microseconds;
    return realSystem->xSleep(realSystem, microseconds);
}

/// Notes how long SQLite waits for other programs to let go of the file: it sleeps through the system while it does.
class LockWaits {
public:
    // Copies the default system table and replaces only its name and xSleep, so that files still
    // work as usual. SQLite picks the table when a connection opens, so an instance has to exist
    // before the connections it measures and outlive them.
    LockWaits() {
        realSystem = sqlite3_vfs_find(nullptr);
        countingSystem = *realSystem;
        countingSystem.zName = "counting";
        countingSystem.xSleep = Sleep;
        sqlite3_vfs_register(&countingSystem, /*makeDflt=*/1);
    }
    LockWaits(const LockWaits&) = delete;
    LockWaits& operator=(const LockWaits&) = delete;
    ~LockWaits() { sqlite3_vfs_unregister(&countingSystem); }

    /// Microseconds waited since the last call.
    static long Take() { return std::exchange(waitedMicroseconds, 0); }
};

TEST_F(SqlitePreferencesTest, KeepsWhatWasCommittedExactly) {
    Preferences::Values committed;
    {
        SqlitePreferences store(file);
        store.SetInt("gone", 1);
        store.Commit();
        store.Delete("gone");
        // Too large for a double to hold exactly, so the value must not pass through one.
        store.SetLong("ticks", std::numeric_limits<std::int64_t>::max());
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("whole", 3);
        store.SetString("digits", "007");
        store.SetString("empty", "");
        // The explicit length of 4 keeps the zero byte, at which a plain literal would end. The
        // key would break out of a quoted SQL string, so it has to be bound and not pasted in.
        store.SetString("'; DROP TABLE prefs; --", std::string("a\0b\xff", 4));
        store.Commit();
        committed = store.All();
        store.SetBool("uncommitted", true);
    }
    EXPECT_EQ(SqlitePreferences(file).All(), committed);
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(SqlitePreferencesTest, MovesEachDamagedFileAsideAndStartsAfresh) {
    SaveCoins(7);
    const std::string sound = Contents(file);
    // Text that never was a database, a file cut in half, and one whose first 4096 bytes are
    // intact while the rest is overwritten. The numbers in the suffixes rise because the earlier
    // copies stay in the folder.
    const std::pair<std::string, const char*> cases[] = {
        {"This is not a database, though it is long enough to be taken for one.", ".damaged"},
        {sound.substr(0, sound.size() / 2), ".damaged-2"},
        {sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'), ".damaged-3"},
    };
    for (const auto& [damaged, suffix] : cases) {
        std::ofstream(file, std::ios::binary) << damaged;
        {
            const SqlitePreferences store(file);
            EXPECT_TRUE(store.All().empty());
            EXPECT_EQ(store.SetAsideCopy(), file.string() + suffix);
        }
        EXPECT_EQ(Contents(file.string() + suffix), damaged);
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre(HasSubstr(file.string() + suffix)));

        SaveCoins(8);
        EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 8);
        EXPECT_EQ(SqlitePreferences(file).SetAsideCopy(), fs::path());
    }
}

TEST_F(SqlitePreferencesTest, AFailedWriteKeepsTheEarlierSaveSaysSoOnceAndIsTriedAgain) {
    SaveCoins(7);
    // Reads through a connection of its own, so it sees what is committed on disk and not what the
    // store holds in memory.
    const auto storedRows = [&] { return SqliteDatabase(file).Run("SELECT value FROM prefs ORDER BY key"); };
    const std::string toys(100'000, 't');
    SqlitePreferences store(file);
    store.SetInt("coins", 8);
    store.SetString("toys", toys);
    {
        // Twice the size of the small file is too little for the 100,000 bytes of toys. Both
        // changes belong to one commit, so the new coins must not arrive without them.
        const FullDisk full(fs::file_size(file) * 2);
        for (int frame = 0; frame < 3; ++frame) store.Commit();
    }
    EXPECT_THAT(messages, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_THAT(storedRows(), ElementsAre(SqliteDatabase::Row{7}));

    store.Commit();
    EXPECT_THAT(storedRows(), ElementsAre(SqliteDatabase::Row{8}, SqliteDatabase::Row{toys}));
}

TEST_F(SqlitePreferencesTest, GivesTheSaveBackToOtherProgramsOnceAWritePassesAfterAFullDisk) {
    SaveCoins(7);
    SqlitePreferences store(file);
    store.SetString("toys", std::string(100'000, 't'));
    store.Commit();  // Into the log, from which the file has to grow to take it.
    {
        const FullDisk full(fs::file_size(file));
        store.SetInt("coins", 8);
        for (int second = 0; second < 2; ++second) EXPECT_FALSE(store.Commit());
    }
    EXPECT_TRUE(store.Commit());

    SqliteDatabase other(file);
    EXPECT_THAT(other.Run("SELECT value FROM prefs WHERE key = 'coins'"), ElementsAre(SqliteDatabase::Row{8}));
    // A lock left behind by the failed tries would make this empty transaction throw.
    EXPECT_NO_THROW(other.Transact([] {}));
}

TEST_F(SqlitePreferencesTest, TriesAgainWithoutWaitingWhileAnotherProgramHoldsTheSaveAndWritesItOnceLetGo) {
    const LockWaits waits;
    // Another program's write, and its read that began before the store was opened.
    const std::vector<std::vector<const char*>> holds = {{"BEGIN IMMEDIATE"}, {"BEGIN", "SELECT * FROM prefs"}};
    for (const auto& hold : holds) {
        SaveCoins(7);
        SqliteDatabase other(file);
        for (const char* sql : hold) other.Run(sql);
        // Opened only after the other connection has its lock or its read snapshot, so the store
        // meets the hold from the start.
        SqlitePreferences store(file);
        store.SetInt("coins", 8);
        EXPECT_FALSE(store.Commit());
        waits.Take();  // A first try may ride out a hold of a moment.
        for (int second = 0; second < 3; ++second) EXPECT_FALSE(store.Commit());
        // Once a try has failed, the following ones must give up without a single sleep.
        EXPECT_EQ(waits.Take(), 0);

        other.Run("ROLLBACK");
        EXPECT_TRUE(store.Commit());
        EXPECT_THAT(other.Run("SELECT value FROM prefs"), ElementsAre(SqliteDatabase::Row{8}));
    }
}

TEST_F(SqlitePreferencesTest, OpensOnAFullDiskAndSavesOnANearlyFullOne) {
    SaveCoins(7);
    SqliteDatabase(file).StartLog();  // As a game that was killed leaves it.
    {
        const FullDisk full(0);
        EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 7);
    }
    {
        const FullDisk tooFullForALog(20'000);
        SqlitePreferences store(file);
        store.SetInt("coins", 8);
        for (int frame = 0; frame < 2; ++frame) store.Commit();
    }
    EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 8);
}

TEST_F(SqlitePreferencesTest, RefusesASecondProgramUntilTheFirstHasClosed) {
    SaveCoins(7);
    {
        const SqlitePreferences first(file);
        EXPECT_THAT([&] { SqlitePreferences second(file); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already open in another program")));
    }
    EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 7);
}

}  // namespace
