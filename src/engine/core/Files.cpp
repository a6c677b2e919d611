#include "engine/core/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::optional<std::string> Files::TryRead(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string Files::Read(const fs::path& file) {
    std::optional<std::string> bytes = TryRead(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void Files::Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    out.close();  // What was still held is written now, and that may fail too.
    std::error_code error;
    if (out) {
        fs::rename(draft, file, error);
    } else {
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), error.message()));
    }
}

std::vector<fs::path> Files::Below(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const bool isHidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !isHidden) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}
