#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files in and out.
class Files {
public:
    /// Nothing where there is no such file.
    static std::optional<std::string> TryRead(const std::filesystem::path& file);
    static std::string Read(const std::filesystem::path& file);
    /// Makes the folders on the way. Another process sees the old file or the new one, never half of it, and a write
    /// that fails leaves the old one and throws. The new one is on the disk when this returns; if its folder can't be
    /// synced, it is in place but a power cut may undo it, and this throws too.
    static void Write(const std::filesystem::path& file, std::string_view bytes);
    /// The paths, from `folder` and in order, of the files at any depth below it. Hidden files do not count.
    static std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);
};
