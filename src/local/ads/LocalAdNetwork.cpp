/*
 * Plays the part of an ad network with timers. Loads answer through events after a short delay.
 * Showing goes through Accept, which claims the screen with _busy, and then through a routine that
 * raises the opening, impression and closing events in order; SetFullScreenAd frees the screen at
 * the end. Dismiss only sets a flag that the routines watch. KeepVideoLoaded loops alongside and
 * announces changes in the video's availability.
 */
#include "local/ads/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "local/service/ServiceBoard.h"

namespace {

constexpr float kLoadSeconds = 0.1f;
// Indexed by the AdFormat value, so the order must follow that enum.
constexpr const char* kAdUnits[] = {"", "banner", "interstitial", "rewarded_video"};

SdkError ShowError() {
    return {1036, "The ad could not be shown"};
}

}  // namespace

void LocalAdNetwork::Start(const std::string& appKey, AdFormat unit) {
    _appKey = appKey;
    if (unit == AdFormat::RewardedVideo) Routines::Start(this, KeepVideoLoaded());
}

void LocalAdNetwork::CheckIntegration() {
    Log::Info(_appKey ? "The placeholder ad network is running." : "The placeholder ad network has not been started.");
}

void LocalAdNetwork::LoadBanner(BannerPosition /*position*/) {
    Routines::After(this, Wait::RealSeconds(kLoadSeconds), [this] {
        if (const auto error = LoadError(AdFormat::Banner)) return BannerLoadFailed.Raise(*error);
        _bannerLoaded = true;
        SetBannerShown(true);
        BannerLoaded.Raise();
        ReportImpression(AdFormat::Banner);
    });
}

void LocalAdNetwork::LoadInterstitial() {
    Routines::After(this, Wait::RealSeconds(kLoadSeconds), [this] {
        if (const auto error = LoadError(AdFormat::Interstitial)) return InterstitialLoadFailed.Raise(*error);
        _interstitialLoaded = true;
        InterstitialReady.Raise();
    });
}

void LocalAdNetwork::ShowInterstitial() {
    // Readiness depends on _interstitialLoaded, so it is asked before the flag is cleared. The
    // loaded ad is used up even when showing is refused, and the next one needs a new load.
    const bool accepted = Accept(AdFormat::Interstitial, IsInterstitialReady());
    _interstitialLoaded = false;
    Routines::Start(this, PlayInterstitial(accepted));
}

void LocalAdNetwork::ShowRewardedVideo() {
    Routines::Start(this, PlayVideo(Accept(AdFormat::RewardedVideo, IsRewardedVideoAvailable())));
}

// Called when the delay has run out, not when the load is requested, so a script or connection
// that changes in between counts. No value means the load succeeds.
std::optional<SdkError> LocalAdNetwork::LoadError(AdFormat format) {
    if (!Platform::Current().device.IsNetworkReachable()) return SdkError{520, "No connection"};
    switch (ScriptOf(format).load) {
        case AdNetworkResult::NoFill: return SdkError{509, "No ads to show"};
        case AdNetworkResult::Fail: return SdkError{510, "The ad could not be loaded"};
        default: return std::nullopt;
    }
}

void LocalAdNetwork::SetBannerShown(bool shown) {
    // The exchange stores the new state and returns the old one, so showing a banner that is
    // already shown raises nothing.
    if (std::exchange(_bannerShown, shown) != shown) PictureChanged.Raise();
}

Routine LocalAdNetwork::KeepVideoLoaded() {
    while (true) {
        co_await Wait::RealSeconds(kLoadSeconds);
        // A video counts as unavailable while any full-screen ad has the screen, and a changed
        // script or connection is noticed at the next check.
        const bool available = !_busy && !LoadError(AdFormat::RewardedVideo);
        if (std::exchange(_videoAvailable, available) != available) RewardedAvailabilityChanged.Raise(available);
    }
}

Routine LocalAdNetwork::PlayInterstitial(bool accepted) {
    // The frame's wait keeps both the success and the failure event out of the caller's own call.
    co_await Wait::Frame();
    if (!accepted) co_return InterstitialShowFailed.Raise(ShowError());

    SetFullScreenAd(AdFormat::Interstitial);
    InterstitialShowSucceeded.Raise();
    ReportImpression(AdFormat::Interstitial);
    // Accept cleared the flag, so a Dismiss from before this ad does not close it.
    co_await Wait::Until(this, &LocalAdNetwork::_dismissed);
    SetFullScreenAd(AdFormat::None);
    InterstitialClosed.Raise();
}

Routine LocalAdNetwork::PlayVideo(bool accepted) {
    co_await Wait::Frame();
    if (!accepted) co_return RewardedShowFailed.Raise(ShowError());

    // Set before PictureChanged is raised, so that a listener reads the full 3 seconds and not
    // what the last video left.
    _videoSecondsLeft = kVideoSeconds;
    SetFullScreenAd(AdFormat::RewardedVideo);
    RewardedOpened.Raise();
    ReportImpression(AdFormat::RewardedVideo);
    while (_videoSecondsLeft > 0 && !_dismissed) {
        co_await Wait::Frame();
        // Stops at 0: with 0.01 s left, a frame of 0.016 s would otherwise give -0.006.
        _videoSecondsLeft = std::max(0.0f, _videoSecondsLeft - Time::UnscaledDelta());
    }
    // The reward comes before the closing event. A video skipped with 0.5 s left raises
    // RewardedClosed alone.
    if (!_dismissed) Rewarded.Raise();
    SetFullScreenAd(AdFormat::None);
    RewardedClosed.Raise();
}

bool LocalAdNetwork::Accept(AdFormat format, bool ready) {
    if (!ready || ScriptOf(format).showFails) return false;
    // Claimed here, before the routine's first wait, so a second call in the same frame finds
    // nothing ready.
    _busy = true;
    _dismissed = false;
    // So that a video is announced anew afterwards, however short this ad is.
    _videoAvailable = false;
    return true;
}

void LocalAdNetwork::SetFullScreenAd(AdFormat format) {
    _fullScreenAd = format;
    // Cleared for None before the closing event is raised, so its handlers already find the screen
    // free.
    _busy = format != AdFormat::None;
    PictureChanged.Raise();
    Runtime::Current().SetCovered(_busy);
}

void LocalAdNetwork::ReportImpression(AdFormat format) {
    ImpressionDataReady.Raise({
        .adUnit = kAdUnits[static_cast<int>(format)],
        .adNetwork = "placeholder",
        .instanceName = "Default",
        .country = ServiceBoard::kCountryCode,
        .placement = "Default",
        .revenue = ScriptOf(format).revenue,
    });
}
