#pragma once

#include <optional>
#include <string>

#include "sdk/runtime/AdFormat.h"
#include "sdk/runtime/ZorbLog.h"

/// The event by which every receiver hears that a full-screen ad has opened, noted in its log. None for other formats.
inline std::optional<std::string> ShowEventOf(AdFormat format, const ZorbLog& log) {
    if (format != AdFormat::Interstitial && format != AdFormat::RewardedVideo) return std::nullopt;
    const std::string name = format == AdFormat::Interstitial ? "InterstitialShow" : "RewardedShow";
    log.Debug("Reported " + name);
    return name;
}

inline std::string LevelReachedEventOf(int level) {
    return "level_reached_" + std::to_string(level);
}
