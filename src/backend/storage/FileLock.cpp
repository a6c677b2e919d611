#include "backend/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

FileLock::FileLock(const std::filesystem::path& file)
    : _descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot write to " + file.string());
    // Any other failure means a file system without locks, which is no reason not to play.
    _isTaken = flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FileLock::~FileLock() {
    close(_descriptor);
}
