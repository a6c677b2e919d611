/*
 * Starts a driver's loading at most once, and sorts load errors into no fill or failure.
 */
#include "sdk/ads/AdFormatDriver.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int kNoFillCodes[] = {509, 606};

}  // namespace

void AdFormatDriver::LoadIfActive() {
    // While inactive, _loading is left untouched, so a call after SetActive(true) can still load.
    if (_active && !std::exchange(_loading, true)) ListenAndLoad();
}

void AdFormatDriver::WarnOf(const SdkError& error) {
    kLog.Warning(fmt::format("Warning! Description: {0}, Code: {1}, ErrorCode: {1}", error.description, error.code));
}

AdNetworkResult AdFormatDriver::ResultOf(const SdkError& loadError) {
    return std::ranges::count(kNoFillCodes, loadError.code) ? AdNetworkResult::NoFill : AdNetworkResult::Fail;
}
