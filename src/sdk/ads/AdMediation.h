#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/runtime/AdFormat.h"
#include "sdk/runtime/ExternalSdk.h"

enum class BannerPosition { Top, Bottom };

/// One paid showing of an ad, as the network tells of it.
struct AdImpression {
    std::string adUnit;  ///< "banner", "interstitial" or "rewarded_video".
    std::string adNetwork;
    std::string instanceName;
    std::string country;
    std::string placement;
    std::optional<double> revenue;  ///< US dollars.
    std::string encryptedCpm;
};

/// An ad network, as far as the game needs one. No event is raised from inside a call.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Once for each format.
    virtual void Start(const std::string& /*appKey*/, AdFormat /*unit*/) {}
    virtual void SetAdapterDebugging(bool /*on*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void SetPaused(bool /*paused*/) {}
    virtual void SetConsent(bool /*consent*/) {}
    virtual void SetMetadata(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void CheckIntegration() {}

    /// A banner shows by itself once it has loaded.
    virtual void LoadBanner(BannerPosition /*position*/) {}
    virtual void DisplayBanner() {}
    virtual void HideBanner() {}
    Event<> BannerLoaded;
    Event<const SdkError&> BannerLoadFailed;

    virtual void LoadInterstitial() {}
    virtual bool IsInterstitialReady() const { return false; }
    /// Ends in show succeeded and then closed, or in show failed.
    virtual void ShowInterstitial() {}
    Event<> InterstitialReady;
    Event<const SdkError&> InterstitialLoadFailed;
    Event<> InterstitialShowSucceeded;
    Event<const SdkError&> InterstitialShowFailed;
    Event<> InterstitialClosed;

    /// Videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const { return false; }
    /// Ends in opened, perhaps rewarded, and then closed; or in show failed.
    virtual void ShowRewardedVideo() {}
    Event<bool> RewardedAvailabilityChanged;
    Event<> RewardedOpened;
    Event<> RewardedClicked;
    Event<> Rewarded;
    Event<> RewardedClosed;
    Event<const SdkError&> RewardedShowFailed;

    Event<const AdImpression&> ImpressionDataReady;
};
