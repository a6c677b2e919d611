#pragma once

#include "backend/storage/FileLock.h"
#include "backend/storage/SqliteDatabase.h"
#include "engine/platform/Preferences.h"

/// Preferences that last: the table `prefs(key, value)` of a SQLite file, each commit one transaction.
class SqlitePreferences : public Preferences {
public:
    /// Opens the file, making its folder if need be. A damaged one is moved aside, and the store starts empty.
    /// Throws, with a message for the player, when another of our programs has the file open or it cannot be read.
    explicit SqlitePreferences(std::filesystem::path file);
    /// Tries once more to commit what failed to commit, and leaves the save as one plain file. Whatever else writes to
    /// the same disk should be closed first.
    ~SqlitePreferences() override;

    std::filesystem::path SetAsideCopy() const override { return _setAsideCopy; }

private:
    /// A log makes a commit cheap enough for any frame, but takes room on the disk; it is given up once that fails.
    /// On a full disk giving it up can fail too, and leave the file to this store alone: it is then tried again after
    /// each write that passes, until it holds.
    enum class Journal { Untouched, Log, LeavingLog, Rollback };

    void Open();
    void ReopenWithoutLog();
    bool Write(const std::set<std::string>& changedKeys) override;
    bool MayWait() const;

    Values ReadAll();
    void MoveAside(const std::string& damage);

    std::filesystem::path _file;
    std::filesystem::path _setAsideCopy;
    FileLock _lock;
    std::optional<SqliteDatabase> _database;
    Journal _journal = Journal::Untouched;
    bool _isFailing = false;  ///< The last write failed, and the player has been told.
    bool _isClosing = false;  ///< No frame waits on the last tries.
};
