/*
 * Turns the ad enums into text, and ad unit names into formats.
 */
#include "sdk/runtime/AdFormat.h"

std::string ToText(AdFormat format) {
    // Indexed by the enumerator's value, so the order must match the enum: Native is 4 and takes
    // the fifth name.
    constexpr const char* kNames[] = {"None", "Banner", "Interstitial", "RewardedVideo", "Native"};
    return kNames[static_cast<int>(format)];
}

std::string ToText(AdUserResult result) {
    constexpr const char* kNames[] = {"Watched", "Aborted", "NotAvailable", "Error"};
    return kNames[static_cast<int>(result)];
}

std::string ToText(AdNetworkResult result) {
    constexpr const char* kNames[] = {"Fill", "NoFill", "Fail"};
    return kNames[static_cast<int>(result)];
}

AdFormat AdFormatExtensions::ToAdFormat(std::string_view adUnit) {
    const auto mentions = [&](std::string_view word) { return adUnit.find(word) != std::string_view::npos; };
    // The first match wins, so "rewarded_interstitial" gives Interstitial. Case counts too:
    // "Banner" matches nothing here and gives None.
    if (mentions("banner")) return AdFormat::Banner;
    if (mentions("interstitial")) return AdFormat::Interstitial;
    if (mentions("rewarded")) return AdFormat::RewardedVideo;
    return AdFormat::None;
}
