/*
 * Stores baked outputs as files named by a job's key, and bakes only when an entry is missing or
 * empty.
 */
#include "bake/BakeCache.h"

#include <fmt/format.h>

#include <cstdlib>

#include "BakerVersion.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

fs::path BakeCache::UsualFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CACHE_HOME counts as unset.
    const fs::path base = cache && *cache ? cache : home ? fs::path(home) / ".cache" : fs::temp_directory_path();
    return base / "swapsies" / "bake";
}

std::string BakeCache::KeyOf(const Job& job) {
    return fmt::format("{:016x}", std::hash<std::string>{}(kBakerVersion + job.recipe));
}

BakeCache::Result BakeCache::FetchOrMake(const Job& job) const {
    // A plain copy bypasses the cache and is not marked as fresh, so BakedFolder counts it as
    // fetched.
    if (!job.make) return {.files = {job.recipe}};
    const std::string key = KeyOf(job);
    const auto entryFor = [&](std::size_t output) {
        // Outputs of one job share its key, so they need different extensions, as a model's .glb
        // and .webp have.
        return (_folder / key).replace_extension(fs::path(job.outputs[output]).extension());
    };

    Result result;
    for (std::size_t i = 0; i < job.outputs.size(); ++i) {
        // A power cut can leave an entry empty.
        if (auto bytes = Files::TryRead(entryFor(i)); bytes && !bytes->empty()) result.files.push_back(*bytes);
    }
    // One lost entry leaves the list short, and then the whole job is made again.
    if (result.files.size() == job.outputs.size()) return result;

    result = {.files = job.make(), .isFresh = true};
    try {
        for (std::size_t i = 0; i < job.outputs.size(); ++i) Files::Write(entryFor(i), result.files[i]);
    } catch (const std::runtime_error&) {
        // Without a cache to write to, a bake is slower but just as good.
    }
    return result;
}
