#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "local/analytics/EventJournal.h"

/// The parameters of each time that a receiver was sent an event, as the journal in the data folder has them.
inline std::vector<Json> EventsSent(const std::filesystem::path& dataFolder, std::string_view receiver,
                                    std::string_view event) {
    std::vector<Json> sent;
    std::ifstream journal(dataFolder / EventJournal::kFileName);
    for (std::string line; std::getline(journal, line);) {
        const Json entry = ParseJson(line).value();
        if (entry["receiver"] == receiver && entry["event"] == event) sent.push_back(entry["parameters"]);
    }
    return sent;
}
