/*
 * Keeps the wish to show a banner apart from whether one is loaded, so that a request made too
 * early is met in OnLoaded. Loading begins in ListenAndLoad, and each failure books the next try.
 */
#include "sdk/ads/BannerDriver.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "sdk/runtime/CoroutineController.h"

int BannerDriver::RequestDelay() const {
    // OnLoadFailed counts the failure first, so the first retry waits 10 seconds, the second 15,
    // and from the fifth on 30.
    return std::clamp(5 * _failCount + 5, 5, 30);
}

void BannerDriver::Start() {
    if (!IsActive()) return kLog.Warning("Banners are DISABLED");
    if (_loaded) {
        kLog.Debug("Show Banner");
        Show();
    } else {
        kLog.Warning("Banner is NOT available yet!");
        _showOnLoad = true;
    }
}

void BannerDriver::ToggleVisibility(bool show) {
    kLog.Debug("Toggle Banner: " + ToText(show));
    // Only showing is refused, so a banner can still be hidden after the format is switched off.
    if (show && !IsActive()) return kLog.Warning("Banner is disabled");

    _showOnLoad = show;
    if (!_loaded) return kLog.Debug("Banner is NOT available yet!");
    kLog.Debug(show ? "Show Banner" : "Hide Banner!");
    show ? Show() : Hide();
}

void BannerDriver::Show() {
    Network().DisplayBanner();
    _visible = true;
    _events.BannerVisibilityStateChanged.Raise(true);
}

void BannerDriver::Hide() {
    Network().HideBanner();
    _visible = false;
    _events.BannerVisibilityStateChanged.Raise(false);
}

void BannerDriver::ListenAndLoad() {
    Network().BannerLoaded.Subscribe(this, &BannerDriver::OnLoaded);
    Network().BannerLoadFailed.Subscribe(this, &BannerDriver::OnLoadFailed);
    // No banner is requested here, and under the same setting OnLoadFailed returns before it can
    // book a retry.
    if (_settings.DisableBannerInitialization) {
        ToggleVisibility(false);
    } else {
        Load();
    }
}

void BannerDriver::OnLoaded() {
    kLog.Info("Banner has been loaded");
    // Set before the hide below, which ToggleVisibility carries out only for a loaded banner.
    _loaded = true;
    _failCount = 0;
    if (_showOnLoad) {
        _visible = true;  // The network shows it by itself.
    } else {
        kLog.Info("Hide Banner");
        ToggleVisibility(false);
    }
    _events.AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill);
}

void BannerDriver::OnLoadFailed(const SdkError& error) {
    if (_settings.DisableBannerInitialization) return;
    WarnOf(error);
    ++_failCount;
    _loaded = false;
    CoroutineController::DoAfterGivenTime(this, RequestDelay(), [this] { Load(); });
    _events.AdRequestResult.Raise(AdFormat::Banner, ResultOf(error));
}
