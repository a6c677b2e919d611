/*
 * Runs a cycle of load, show and load again. ListenAndLoad asks for the first ad, Start shows it,
 * and its close or a failed show asks for the next. The network's events are passed on as
 * AdEvents.
 */
#include "sdk/ads/InterstitialDriver.h"

#include <fmt/format.h>

#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr float kRetryDelay = 5;

}  // namespace

bool InterstitialDriver::Start() {
    if (!IsActive()) {
        kLog.Warning("Interstitials are DISABLED");
        return false;
    }
    // A second request within the same step is refused, so that one ad is not shown twice.
    if (_showPending) return false;

    if (IsReady()) _events.InterstitialStartAttempted.Raise();
    if (!IsReady()) {
        kLog.Warning("Interstitial is NOT available yet!");
        return false;
    }
    _showPending = true;
    CoroutineController::DoAfterFixedUpdate(this, [this] {
        // The flag covers only the wait for the physics step, not the time the ad is on screen.
        _showPending = false;
        Network().ShowInterstitial();
    });
    return true;
}

void InterstitialDriver::ListenAndLoad() {
    AdMediation& network = Network();
    network.InterstitialReady.Subscribe(this, &InterstitialDriver::OnReady);
    network.InterstitialLoadFailed.Subscribe(this, &InterstitialDriver::OnLoadFailed);
    network.InterstitialShowSucceeded.Subscribe(this, &InterstitialDriver::OnShowSucceeded);
    network.InterstitialShowFailed.Subscribe(this, &InterstitialDriver::OnShowFailed);
    network.InterstitialClosed.Subscribe(this, &InterstitialDriver::OnClosed);
    network.LoadInterstitial();
}

void InterstitialDriver::OnReady() {
    kLog.Info("Interstitial has been loaded");
    _events.AdRequestResult.Raise(AdFormat::Interstitial, AdNetworkResult::Fill);
}

void InterstitialDriver::OnLoadFailed(const SdkError& error) {
    WarnOf(error);
    // The delay stays the same after every failure, and the tries have no limit.
    CoroutineController::DoAfterGivenTime(this, kRetryDelay, [] { Network().LoadInterstitial(); });
    _events.AdRequestResult.Raise(AdFormat::Interstitial, ResultOf(error));
}

void InterstitialDriver::OnShowSucceeded() {
    kLog.Info("Interstitial Shown");
    ZorbGm::Reporting().SaveAdWatched(AdFormat::Interstitial);
    _events.AdStarted.Raise(AdFormat::Interstitial);
}

void InterstitialDriver::OnShowFailed(const SdkError& error) {
    kLog.Warning(fmt::format("Description: {0}, ErrorCode: {1}, Code: {1}", error.description, error.code));
    // A failed show ends without a close, so the next ad must be requested here as well as in
    // OnClosed.
    Network().LoadInterstitial();
    _events.AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Error);
}

void InterstitialDriver::OnClosed() {
    kLog.Info("Interstitial Dismissed");
    Network().LoadInterstitial();
    // A close counts as watched, however long the ad was on screen.
    _events.AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Watched);
}
