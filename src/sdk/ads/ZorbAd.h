#pragma once

#include "sdk/ads/AdConsent.h"
#include "sdk/ads/BannerDriver.h"
#include "sdk/ads/InterstitialDriver.h"
#include "sdk/ads/RewardedVideoDriver.h"
#include "sdk/ads/ZorbImpressionData.h"
#include "sdk/runtime/SingletonBehaviour.h"

enum class IDFAAuthorizationStatus;

/// Wraps the ad network: starts it once consent is settled, drives its three formats and publishes their impressions.
/// The game asks ZorbAdController for ads, which sits on the same object.
class ZorbAd : public SingletonBehaviour<ZorbAd>, public AdEvents {
public:
    using Setup = AdSettings;

    /// How reports of ad revenue name the mediation platform.
    static constexpr char kMediationPlatform[] = "ironSource";

    explicit ZorbAd(AdSettings settings);

    /// Sets which formats are on, and starts them as soon as there is a connection and consent is settled.
    void ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo);
    /// Starts the network; only the first call counts.
    void Initialize();
    void LoadActiveAds();
    void DoAfterInitialized(Owner owner, Action action);
    void SetConsent(bool value, bool save) { _consent.SetConsent(value, save); }

    void StartBannerAd();
    void ToggleBannerVisibility(bool show) { _banner.ToggleVisibility(show); }
    void ShowBanner() { _banner.Show(); }
    void HideBanner() { _banner.Hide(); }
    bool StartInterstitialAd() { return _interstitial.Start(); }
    void StartRewardedVideo(std::string reason, EventParameters parameters);

    bool IsBannerActive() const { return _banner.IsActive(); }
    bool IsBannerReady() const { return _banner.IsReady(); }
    bool IsBannerVisible() const { return _banner.IsVisible(); }
    int BannerRequestDelay() const { return _banner.RequestDelay(); }
    bool IsInterstitialActive() const { return _interstitial.IsActive(); }
    bool IsInterstitialReady() const { return _interstitial.IsReady(); }
    bool IsRewardedVideoActive() const { return _rewardedVideo.IsActive(); }
    bool IsRewardedVideoReady() const { return _rewardedVideo.IsReady(); }
    bool IsRewardedVideoWatchable() const { return _rewardedVideo.IsWatchable(); }
    const RewardedVideoAdSettings& RewardedVideoSettings() const { return _settings.RewardedVideo; }

    /// Names the player's A/B test for ad targeting; empty outside a test.
    static std::string GenerateKeyword();
    static void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);

    static Event<const ZorbImpressionData&>& ImpressionTracked();

private:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;

    /// Empty, and logged, where the settings have none for this app, platform and environment.
    std::string ChooseAppKey() const;

    AdSettings _settings;
    AdConsent _consent;
    BannerDriver _banner;
    InterstitialDriver _interstitial;
    RewardedVideoDriver _rewardedVideo;
    bool _isInitialized = false;
    Event<> _initialized;
};
