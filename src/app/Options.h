#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// What the command line and the environment say about a run.
struct Options {
    std::filesystem::path dataDir;
    std::string serviceUrl;               ///< Empty for the local service.
    std::optional<std::string> settings;  ///< A JSON object for the local service to hand out, in place of its own.
    bool offline = false;
    bool debug = false;
    std::optional<std::uint64_t> seed;

    /// Gives nothing after printing the help. Throws one clear line for a bad option or settings file.
    static std::optional<Options> Parse(int argc, const char* const* argv, const std::string& description);

    /// The game's folder among the user's data.
    static std::filesystem::path UserDataDir();
};
