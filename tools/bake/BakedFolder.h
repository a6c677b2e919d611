#pragma once

#include <filesystem>
#include <map>

#include "bake/BakeCache.h"

struct BakeReport {
    int made = 0;     ///< Jobs that had to be baked.
    int fetched = 0;  ///< Jobs that were copied, from the cache or their source.
    std::vector<std::string> problems;
};

/// The folder that the game reads. A hidden manifest in it remembers the key that each file was made from.
class BakedFolder {
public:
    explicit BakedFolder(std::filesystem::path folder);

    /// Writes the outputs that are missing or stale, and removes those of jobs that are gone or have failed.
    BakeReport Update(const std::vector<Job>& jobs, const BakeCache& cache);

private:
    using Manifest = std::map<std::string, std::string>;

    bool IsCurrent(const Job& job, const std::string& key) const;
    void Replace(Manifest manifest);

    std::filesystem::path _folder;
    Manifest _manifest;
};
