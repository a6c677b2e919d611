#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// Zero, or the error of the call that failed. What is written is on the disk before this returns.
int WriteWhole(const fs::path& draft, std::string_view bytes) {
    const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) return errno;
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t written = write(out, bytes.data() + done, bytes.size() - done);
        if (written >= 0) {
            done += written;
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && fsync(out) != 0) error = errno;
    if (close(out) != 0 && error == 0) error = errno;
    return error;
}

/// Zero, or the error of the call that failed. A rename lasts a power cut once the folder that holds it is synced.
int SyncFolder(const fs::path& folder) {
    const int in = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (in < 0) return errno;
    int error = fsync(in) != 0 ? errno : 0;
    if (close(in) != 0 && error == 0) error = errno;
    return error;
}

std::string Describe(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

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
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    fs::create_directories(folder);
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    int error = WriteWhole(draft, bytes);
    if (error == 0 && rename(draft.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(draft.c_str());
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), Describe(error)));
    }
    // The new file is in place, but a power cut may still take it back, and whoever writes it must know that.
    if ((error = SyncFolder(folder)) != 0) {
        throw std::runtime_error(fmt::format("wrote {} but could not sync its folder, and a power cut may undo it: {}",
                                             file.string(), Describe(error)));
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
