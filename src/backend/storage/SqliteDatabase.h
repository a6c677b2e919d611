#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/platform/Preferences.h"

struct sqlite3;

/// One open SQLite file. Whatever fails throws an `Error`.
class SqliteDatabase {
public:
    using Value = Preferences::Value;
    /// A null or a blob is a column without a value.
    using Row = std::vector<std::optional<Value>>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}
        bool isDamage;  ///< The fault is in the file's content, not in the disk or the system.
    };

    explicit SqliteDatabase(const std::filesystem::path& file);

    /// Runs one statement, with a value for each of its question marks.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> arguments = {});
    /// Keeps all that `changes` does, or none of it.
    void Transact(const std::function<void()>& changes);
    /// Whether a statement that meets another program's lock waits a moment for it to be let go, as it does at first,
    /// or fails at once.
    void SetPatient(bool isPatient);

    /// From now on a commit is appended to a log beside the file, and does not wait for the disk. It still outlasts
    /// the process; a power cut can take the last commits with it, but never damages the file.
    void StartLog();
    /// Moves the log's commits into the file and does without a log, as far as the disk allows. Called first of all,
    /// it makes even a file readable whose log the disk has no room to index. Tells whether other programs may use the
    /// file again: when the disk fails the change, this one keeps it to itself until a later call passes.
    bool EndLog();

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};
