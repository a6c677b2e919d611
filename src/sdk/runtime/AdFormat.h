#pragma once

#include <string>
#include <string_view>

enum class AdFormat { None, Banner, Interstitial, RewardedVideo, Native };

/// How a full-screen ad ended for the player.
enum class AdUserResult { Watched, Aborted, NotAvailable, Error };

/// How the loading of an ad ended.
enum class AdNetworkResult { Fill, NoFill, Fail };

/// The enumerator's name.
std::string ToText(AdFormat format);
std::string ToText(AdUserResult result);
std::string ToText(AdNetworkResult result);

class AdFormatExtensions {
public:
    /// The format of an ad unit, from its name as an impression carries it.
    static AdFormat ToAdFormat(std::string_view adUnit);
};
