#pragma once

#include <optional>
#include <string>

/// Turns SIGTERM and SIGINT into the end of standard input, so that they quit the game as closing its window does.
/// Make it before any thread is started.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals();

    /// Waits for the next line of standard input. Gives nothing at its end, or once a signal has come.
    std::optional<std::string> ReadLine();

private:
    int _signals;
    std::string _unread;
};
