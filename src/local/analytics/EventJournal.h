#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/runtime/EventParameters.h"

/// The file in which the analytics stand-ins note what they were sent, one JSON object a line. When it is full it
/// drops its older half. It never logs, as the log is among the things it notes, and a failed write is simply lost.
class EventJournal {
public:
    static constexpr char kFileName[] = "events.jsonl";

    /// Without a file, nothing is kept.
    explicit EventJournal(std::filesystem::path file, std::size_t maxBytes = 512 * 1024);

    void Append(const std::string& receiver, const std::string& event, const EventParameters& parameters = {});

private:
    /// Keeps the newest whole lines that fit in so many bytes.
    void KeepAtMost(std::size_t bytes);

    std::filesystem::path _file;
    std::size_t _maxBytes;
    std::size_t _bytes = 0;
    std::ofstream _stream;
};
