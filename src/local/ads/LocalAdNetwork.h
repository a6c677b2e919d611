#pragma once

#include <array>
#include <optional>

#include "engine/routines/Routines.h"
#include "sdk/ads/AdMediation.h"

/// Stands in for an ad network. It decides what shows and when; the scene's placeholder ads are its face.
class LocalAdNetwork : public AdMediation, public Tracked {
public:
    static constexpr float kVideoSeconds = 3;

    /// How the network treats one format. It may be changed at any time.
    struct Script {
        AdNetworkResult load = AdNetworkResult::Fill;  ///< Offline, every load fails.
        bool showFails = false;
        double revenue = 0;  ///< US dollars an impression.
    };

    Script& ScriptOf(AdFormat format) { return _scripts[static_cast<int>(format)]; }

    void Start(const std::string& appKey, AdFormat unit) override;
    void SetConsent(bool consent) override { _consent = consent; }
    void CheckIntegration() override;

    void LoadBanner(BannerPosition position) override;
    void DisplayBanner() override { SetBannerShown(_bannerLoaded); }
    void HideBanner() override { SetBannerShown(false); }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialLoaded && !_busy; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return _videoAvailable && !_busy; }
    void ShowRewardedVideo() override;

    /// The player closes the interstitial or skips the video.
    void Dismiss() { _dismissed = true; }

    bool IsBannerShown() const { return _bannerShown; }
    /// The format that covers the screen, or None.
    AdFormat FullScreenAd() const { return _fullScreenAd; }
    float VideoSecondsLeft() const { return _videoSecondsLeft; }
    Event<> PictureChanged;

    /// What the game has told the network, once it has.
    const std::optional<std::string>& AppKey() const { return _appKey; }
    std::optional<bool> Consent() const { return _consent; }

private:
    std::optional<SdkError> LoadError(AdFormat format);
    void SetBannerShown(bool shown);
    Routine KeepVideoLoaded();
    Routine PlayInterstitial(bool accepted);
    Routine PlayVideo(bool accepted);
    /// Takes the screen for an ad that is ready and not scripted to fail.
    bool Accept(AdFormat format, bool ready);
    void SetFullScreenAd(AdFormat format);
    void ReportImpression(AdFormat format);

    /// By format.
    std::array<Script, 4> _scripts{{{}, {.revenue = 0.0005}, {.revenue = 0.008}, {.revenue = 0.015}}};
    std::optional<std::string> _appKey;
    std::optional<bool> _consent;
    bool _bannerLoaded = false;
    bool _bannerShown = false;
    bool _interstitialLoaded = false;
    bool _videoAvailable = false;
    bool _busy = false;  ///< From the call that shows a full-screen ad until it has closed.
    bool _dismissed = false;
    AdFormat _fullScreenAd = AdFormat::None;
    float _videoSecondsLeft = 0;
};
