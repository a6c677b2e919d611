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

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};
