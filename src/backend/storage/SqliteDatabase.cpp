#include "backend/storage/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

/// How long a frame may wait for some other program that is looking at the file.
constexpr int kPatienceMilliseconds = 100;

int Bind(sqlite3_stmt* statement, int index, const SqliteDatabase::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::optional<SqliteDatabase::Value> Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return std::string(text, sqlite3_column_bytes(statement, index));
        }
        default: return {};
    }
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    // An absolute path cannot be mistaken for one of SQLite's special names.
    const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &handle);
    _handle.reset(handle);
    Check(result);
    SetPatient(true);
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Run(const char* sql, std::initializer_list<Value> arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (int index = 1; const Value& argument : arguments) Check(Bind(statement, index++, argument));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(statement); ++index) row.push_back(Column(statement, index));
    }
    Check(result);
    return rows;
}

void SqliteDatabase::Transact(const std::function<void()>& changes) {
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // Fails harmlessly when SQLite has rolled back by itself.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteDatabase::SetPatient(bool isPatient) {
    sqlite3_busy_timeout(_handle.get(), isPatient ? kPatienceMilliseconds : 0);
}

void SqliteDatabase::StartLog() {
    if (Run("PRAGMA journal_mode = WAL").at(0).at(0) == Value("wal")) Run("PRAGMA synchronous = NORMAL");
}

bool SqliteDatabase::EndLog() {
    const auto attempt = [this](const char* sql) {
        return sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr);
    };
    // With the file to itself, SQLite keeps the log's index in memory. That has to last if the disk fails the change,
    // and then SQLite keeps the file to itself for as long as the log lasts. Busy, it never had the file to itself.
    const int result = attempt("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = DELETE");
    const bool isShared = result == SQLITE_OK || result == SQLITE_BUSY;
    // The lock is only let go at the next read.
    if (isShared) attempt("PRAGMA locking_mode = NORMAL; PRAGMA schema_version");
    return isShared;
}

void SqliteDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // Our statements are sound, so one that SQLite rejects has met tables that are not ours.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(_handle.get()), isDamage);
}
