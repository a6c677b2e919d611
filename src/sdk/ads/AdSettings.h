#pragma once

#include <string>

#include "sdk/ads/AdMediation.h"
#include "sdk/runtime/SerializableDictionary.h"

enum class AdEnvironment { Test, Production };

struct AdUnit {
    std::string GameId;  ///< The ad network's key for the app.
};

/// The keys of one app.
struct PlatformSettings {
    SerializableDictionary<AdEnvironment, AdUnit> IOS;
    SerializableDictionary<AdEnvironment, AdUnit> Android;
};

struct ConsentSettings {
    bool AutoConsent = false;  ///< Take consent as given where the platform needs no answer.
};

struct BannerAdSettings {
    bool DisableBannerInitialization = false;
    BannerPosition Position = BannerPosition::Bottom;
};

struct RewardedVideoAdSettings {
    bool ExtendNextInterstitialDateByRewardedDuration = false;
    int WaitTimeOut = 5;  ///< Seconds to wait for a video that is not loaded.
};

struct AdSettings {
    SerializableDictionary<std::string, PlatformSettings> AdUnitKeys;  ///< By app identifier.
    AdEnvironment Environment = AdEnvironment::Production;
    ConsentSettings GDPR;
    ConsentSettings CCPA;
    BannerAdSettings Banner;
    RewardedVideoAdSettings RewardedVideo;
};
