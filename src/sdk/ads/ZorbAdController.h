#pragma once

#include <optional>
#include <string>

#include "engine/scene/Time.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/gamemaster/RemoteVariables.h"
#include "sdk/runtime/SingletonBehaviour.h"

class ZorbAd;

/// What ZorbAdController::StartInterstitial answers.
struct StartInterstitialResult {
    static constexpr char kOnCooldown[] = "OnCooldown";
    static constexpr char kRateUs[] = "RateUs";
    static constexpr char kAdFailed[] = "AdFailed";
    static constexpr char kAdStarted[] = "AdStarted";
};

/// Where the game asks for ads and hears of them. It keeps interstitials apart by a cooldown, which runs from launch,
/// is longer in the player's first session, and begins anew after each one that was watched.
class ZorbAdController : public SingletonBehaviour<ZorbAdController> {
public:
    /// Switches all three formats on, which settles consent and starts the network.
    virtual void InitializeAds();
    /// Stores the player's own answer on consent.
    void SetContent(bool isAllowed);

    virtual void StartBanner();
    /// Offline, the banner is hidden either way.
    void ToggleBannerVisibility(bool show);
    bool IsBannerReady() const;
    bool IsBannerVisible() const;

    /// One of StartInterstitialResult.
    virtual std::string StartInterstitial();
    const std::string& LastStartInterstitialResult() const { return _lastStartInterstitialResult; }
    bool IsInterstitialReady() const;
    bool IsInterstitialInCooldown() const { return _nextInterstitalDate > Time::UtcNow(); }
    /// Seconds; negative once the cooldown has passed.
    double RemainingInterstitialCooldown() const { return (_nextInterstitalDate - Time::UtcNow()).TotalSeconds(); }
    DateTime NextInterstitalDate() const { return _nextInterstitalDate; }
    DateTime InterstitialLastShownAt() const { return _interstitialLastShownAt; }
    int CurrentInterstitialCooldown() const { return _currentInterstitialCooldown; }
    void ResetInterstitialCooldown();
    void RemoveInterstitialCooldown() { _nextInterstitalDate = Time::UtcNow(); }
    /// Sets the cooldown to end that long from now, unless that is no time at all.
    void DelayInterstitialAdsFor(float seconds);
    static int ShownInterstitialCount();
    static void SetShownInterstitialCount(int count);

    /// The reason names what the video is for. The outcome comes through the events; buttons go through
    /// RewardedButtonBehaviour, which boils them down to one result.
    virtual void StartRewarded(const std::string& reason, EventParameters parameters = {});
    bool IsRewardedVideoReady() const;
    bool IsRewardedVideoCaching() const;
    bool IsRewardedVideoWatchable() const;

    // Aids for testing an ad network.
    static void ForceShowInterstitial();
    static void ShowIronSourceIntegrationTest();

    /// The result of every load, and NoFill when the wait for a video times out.
    static Event<AdFormat, AdNetworkResult>& AdRequestResult();
    /// A full-screen ad has opened.
    static Event<AdFormat>& AdStarted();
    /// A full-screen ad has ended, has failed to show, or was not to be had.
    static Event<AdFormat, AdUserResult>& AdFinished();
    static Event<bool>& BannerVisibilityStateChanged();
    /// An interstitial was ready when it was asked for.
    static Event<>& InterstitialStartAttempted();
    /// One was refused because of the cooldown.
    static Event<>& InterstitialCantBeWatched();
    /// A video was asked for.
    static Event<>& RewardedStartAttempted();
    static Event<>& StartedToWaitForRewardedVideo();
    /// The awaited video has come.
    static Event<>& StoppedToWaitForRewardedVideo();
    /// A video is about to be shown.
    static Event<>& RewardedVideoStartRequestReceivedLocally();
    /// A video has closed.
    static RewardedVideoFinishedEvent& RewardedVideoFinished();
    static Event<bool>& RewardedVideoWatchableStateChanged();

protected:
    void OnAwake() override;
    void Start() override;

private:
    Ref<ZorbAd> Wrapper() const;
    void BeginInitialCooldown(RemoteInt& setting, const char* settingName);
    void OnAdStarted(AdFormat format);
    void OnAdFinished(AdFormat format, AdUserResult result);
    void OnRewardedVideoRequested();
    void OnRewardedVideoFinished(const std::string& reason, AdUserResult result, const EventParameters& parameters);

    RemoteInt _interstitialCooldown{"interstitialCooldown", 30};
    RemoteInt _interstitialCooldownForFirstSession{"postponeInterstitialsOnFirstSession", 120};
    int _currentInterstitialCooldown = -1;  ///< Seconds.
    DateTime _nextInterstitalDate;
    DateTime _interstitialLastShownAt;
    std::optional<Stopwatch> _rewardedStopwatch;  ///< Only where a video's length puts off the next interstitial.
    std::string _lastStartInterstitialResult;
};
