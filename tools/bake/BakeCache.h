#pragma once

#include <filesystem>

#include "bake/Job.h"

/// Keeps what has been baked under a hash of its recipe and of the baker's code, so that every checkout and build
/// folder of one user bakes a thing once. Deleting it costs only time.
class BakeCache {
public:
    struct Result {
        std::vector<std::string> files;
        bool isFresh = false;  ///< Made just now.
    };

    explicit BakeCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Under the user's cache folder.
    static std::filesystem::path UsualFolder();
    /// Changes whenever the job's outputs might.
    static std::string KeyOf(const Job& job);

    Result FetchOrMake(const Job& job) const;

private:
    std::filesystem::path _folder;
};
