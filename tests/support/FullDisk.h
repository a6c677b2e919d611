#pragma once

#include <sys/resource.h>

#include <csignal>

/// Lets no file of this process, or of those it starts, grow beyond a size, which to a writer looks like a full disk.
/// The signal for it is ignored meanwhile, as the game ignores it, so that the write fails instead of ending the
/// process.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _before{};
    void (*_signal)(int);
};
