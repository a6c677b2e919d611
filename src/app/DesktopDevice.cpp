#include "app/DesktopDevice.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/core/Log.h"

DesktopDevice::DesktopDevice(const std::filesystem::path& idFile, bool online) : _online(online) {
    if (std::ifstream(idFile) >> _id) return;
    // Not from the run's random source: two players with one seed are still two players.
    std::random_device entropy;
    _id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    std::ofstream(idFile) << _id << '\n';
}

void DesktopDevice::OpenUrl(const std::string& url) {
    Log::Warning("A phone would now open " + url);
}
