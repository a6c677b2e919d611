#include "app/DesktopDevice.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

DesktopDevice::DesktopDevice(const std::filesystem::path& idFile, bool online) : _online(online) {
    if (std::ifstream(idFile) >> _id) return;
    // Not from the run's random source: two players with one seed are still two players.
    std::random_device entropy;
    _id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    // Whole or not at all: a file that a kill left empty would make this device a new player at its next launch.
    try {
        Files::Write(idFile, _id + '\n');
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}, so the next launch may be a new player to the service", error.what()));
    }
}

void DesktopDevice::OpenUrl(const std::string& url) {
    Log::Warning("A phone would now open " + url);
}
