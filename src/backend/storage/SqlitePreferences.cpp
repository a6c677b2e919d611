#include "backend/storage/SqlitePreferences.h"

#include <fmt/format.h>

#include <csignal>
#include <utility>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

/// A file of its own, so that other programs can still read the save while the game runs.
fs::path PrepareLockFile(const fs::path& file) {
    std::error_code reportedByTheLock;
    fs::create_directories(file.parent_path(), reportedByTheLock);
    return file.string() + ".lock";
}

fs::path UnusedNameBeside(const fs::path& file) {
    fs::path name = file.string() + ".damaged";
    for (int number = 2; fs::exists(name); ++number) name = fmt::format("{}.damaged-{}", file.string(), number);
    return name;
}

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path file) : _file(std::move(file)), _lock(PrepareLockFile(_file)) {
    if (_lock.IsTaken()) {
        throw std::runtime_error(
            fmt::format("The save {} is already open in another program. Close that one first.", _file.string()));
    }
    // So that a limit on file size fails a write, as a full disk does, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);

    try {
        Open();
    } catch (const SqliteDatabase::Error& error) {
        if (!error.isDamage) {
            throw std::runtime_error(fmt::format("Cannot read the save {}: {}", _file.string(), error.what()));
        }
        MoveAside(error.what());
    }
}

SqlitePreferences::~SqlitePreferences() {
    // Closed last, the store may find the room that a failed commit lacked, freed by the files closed before it.
    // A second try rides out another program that held the file for a moment. What was never committed stays so.
    _isClosing = true;
    _database->SetPatient(MayWait());
    for (int attempt = 0; attempt < 2 && IsFailing(); ++attempt) Commit();
    if (IsFailing()) {
        Log::Error(fmt::format("The last changes could not be saved to {}. The earlier save is kept.", _file.string()));
    }
    if (_journal == Journal::Log || _journal == Journal::LeavingLog) _database->EndLog();
}

bool SqlitePreferences::Write(const std::set<std::string>& changedKeys) {
    try {
        _database->SetPatient(MayWait());
        if (_journal == Journal::Untouched) {
            _journal = Journal::Log;
            _database->StartLog();
        }
        if (_isFailing && _journal == Journal::Log) ReopenWithoutLog();
        _database->Transact([&] {
            // Made only now, so that a first game on a full disk can be played like any other.
            _database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
            for (const std::string& key : changedKeys) {
                if (const auto entry = All().find(key); entry != All().end()) {
                    _database->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, entry->second});
                } else {
                    _database->Run("DELETE FROM prefs WHERE key = ?", {key});
                }
            }
        });
        // The disk takes writes again, so the file can be given back to other programs.
        if (_journal == Journal::LeavingLog && _database->EndLog()) _journal = Journal::Rollback;
    } catch (const SqliteDatabase::Error& error) {
        if (!std::exchange(_isFailing, true)) {
            Log::Error(fmt::format("Cannot save to {}: {}. The earlier save is kept.", _file.string(), error.what()));
        }
        return false;
    }
    _isFailing = false;
    return true;
}

void SqlitePreferences::Open() {
    _database.emplace(_file);
    try {
        Load(ReadAll());
    } catch (const SqliteDatabase::Error& error) {
        if (error.isDamage) throw;
        ReopenWithoutLog();
        Load(ReadAll());
    }
}

bool SqlitePreferences::MayWait() const {
    // A first try rides out another program that holds the file for a moment. The tries after it come each second on a
    // frame, which must not wait for them; the last ones, at closing, hold up no frame.
    return !_isFailing || _isClosing;
}

void SqlitePreferences::ReopenWithoutLog() {
    _database = SqliteDatabase(_file);
    _database->SetPatient(MayWait());
    _journal = _database->EndLog() ? Journal::Rollback : Journal::LeavingLog;
}

Preferences::Values SqlitePreferences::ReadAll() {
    if (_database->Run("PRAGMA integrity_check(1)").at(0).at(0) != Value("ok")) {
        throw SqliteDatabase::Error("it fails its integrity check", /*isDamage=*/true);
    }
    Values values;
    if (_database->Run("SELECT name FROM sqlite_schema").empty()) return values;

    for (SqliteDatabase::Row& row : _database->Run("SELECT key, value FROM prefs WHERE typeof(key) = 'text'")) {
        if (row[1]) values.emplace(std::get<std::string>(*row[0]), std::move(*row[1]));
    }
    return values;
}

void SqlitePreferences::MoveAside(const std::string& damage) {
    _database.reset();
    _setAsideCopy = UnusedNameBeside(_file);
    // A journal left behind would be played into the fresh file.
    for (const char* suffix : {"-journal", "-wal", ""}) {
        if (const fs::path part = _file.string() + suffix; fs::exists(part)) {
            fs::rename(part, _setAsideCopy.string() + suffix);
        }
    }
    Log::Error(fmt::format("The save {} is damaged ({}). It was moved to {}, and the game starts afresh.",
                           _file.string(), damage, _setAsideCopy.string()));
    _database.emplace(_file);
}
