/*
 * Blocks SIGTERM and SIGINT and takes them from a descriptor instead, so that ReadLine can wait
 * for them and for standard input in one poll.
 */
#include "QuitSignals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <utility>

QuitSignals::QuitSignals() {
    sigset_t quitting;
    sigemptyset(&quitting);
    sigaddset(&quitting, SIGTERM);
    sigaddset(&quitting, SIGINT);
    sigprocmask(SIG_BLOCK, &quitting, nullptr);
    _signals = signalfd(-1, &quitting, SFD_CLOEXEC);
    std::signal(SIGPIPE, SIG_IGN);  // A reader that goes away must not cost the save.
}

QuitSignals::~QuitSignals() {
    close(_signals);
}

std::optional<std::string> QuitSignals::ReadLine() {
    for (;;) {
        const std::size_t end = _unread.find('\n');
        pollfd sources[] = {{_signals, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        // With a whole line at hand this only looks and does not wait, so a signal still goes
        // before lines already read.
        if (poll(sources, 2, end == std::string::npos ? -1 : 0) < 0) continue;
        if (sources[0].revents) return std::nullopt;
        if (end != std::string::npos) {
            std::string line = _unread.substr(0, end);
            _unread.erase(0, end + 1);
            return line;
        }

        char chunk[4096];
        const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
        // A last line without a newline is handed out once; the next call finds nothing left.
        if (size <= 0) return _unread.empty() ? std::nullopt : std::optional(std::exchange(_unread, {}));
        _unread.append(chunk, size);
    }
}
