#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

/// Makes the files of one folder share a small disk, as far as SQLite can tell: a write that would take more room than
/// is left fails as a full disk fails it. Room is counted in whole blocks, as a small file system counts it, and files
/// written by other means take room too. Only files opened while it lives are held to it, and it must outlive them.
class QuotaDisk {
public:
    explicit QuotaDisk(std::filesystem::path folder);
    QuotaDisk(const QuotaDisk&) = delete;
    QuotaDisk& operator=(const QuotaDisk&) = delete;
    ~QuotaDisk();

    /// From now on, the disk is full once its files take this many bytes more than they do now.
    void LeaveFree(std::uintmax_t bytes);
    /// Bytes that the folder's files take.
    std::uintmax_t Used() const;
    bool HasRoomFor(std::uintmax_t bytes) const;

    static constexpr std::uintmax_t kBlock = 4096;

private:
    std::filesystem::path _folder;
    std::optional<std::uintmax_t> _capacity;
};
