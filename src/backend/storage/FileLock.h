#pragma once

#include <filesystem>

/// Claims a lock file for as long as it lives. The system gives the claim up when the process dies, however it dies.
class FileLock {
public:
    /// Throws when the file cannot be made.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Somebody else had claimed it first.
    bool IsTaken() const { return _isTaken; }

private:
    int _descriptor;
    bool _isTaken = false;
};
