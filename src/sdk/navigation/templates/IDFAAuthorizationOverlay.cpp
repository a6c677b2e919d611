/*
 * Runs the tracking pre-prompt from opening to decision and keeps the banner hidden meanwhile.
 * Open counts the showing, listens for a status change, and either starts hiding the banner or
 * waits for one to appear. Allow asks the system and leaves the closing to the status event, while
 * Later closes at once and runs the controller's callback itself. Close undoes what Open began and
 * gives the banner back if it was being hidden.
 */
#include "sdk/navigation/templates/IDFAAuthorizationOverlay.h"

#include <limits>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/ZorbAnalyticsController.h"
#include "sdk/analytics/ZorbGMAppsFlyerController.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr ZorbLog kLog{"IDFAAuthorizationOverlay", DebugLevels::Debug};
constexpr char kTotalShowCountKey[] = "attOverlayTotalShowCountKey";
constexpr char kHideBannerKey[] = "IDFAAuthorizationOverlayHideBannerRoutine";
constexpr float kHideBannerInterval = 0.1f;
constexpr float kGlowDuration = 0.6f;

int TotalShowCount() {
    return Preferences::Current().GetInt(kTotalShowCountKey);
}

}  // namespace

void IDFAAuthorizationOverlay::Open(const std::shared_ptr<OverlayParams>& params) {
    // Parameters of another type leave the previous request in place; at first that is one with
    // both flags false.
    if (const auto request = std::dynamic_pointer_cast<IDFAAuthorizationOverlayParams>(params)) _request = *request;
    // The cap keeps the addition from overflowing: a stored 4 becomes 5, and the largest int stays
    // as it is. Counting here means that a later report includes the current showing.
    Preferences::Current().SetInt(kTotalShowCountKey,
                                  std::min(TotalShowCount(), std::numeric_limits<int>::max() - 1) + 1);
    ZorbGmIDFAController::AuthorizationStatusChanged().Subscribe(this, &IDFAAuthorizationOverlay::Close);
    WatchBanner();

    OverlayView::Open(params);
    SetButtonsInteractable(true);
    _setup.headerText->SetText(_headerString.Value());
    _setup.descriptionText->SetText(_descriptionString.Value());
    // The fade swings back and forth without end, so it lasts until StopGlow kills it.
    UiTweens::Fade(*_setup.glowImage, 0, kGlowDuration).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void IDFAAuthorizationOverlay::Close() {
    ZorbGmIDFAController::AuthorizationStatusChanged().UnsubscribeAll(this);
    StopWatchingBanner();
    // The routine never started if no banner turned up, and stopping an unknown key would log a
    // warning.
    if (CoroutineController::IsCoroutineRunning(kHideBannerKey)) CoroutineController::StopCoroutine(kHideBannerKey);
    StopGlow();
    // This must follow the stop above, or the routine's next step would hide the banner again. The
    // exchange makes a second Close leave the banner alone.
    if (std::exchange(_lastBannerVisibility, false)) ZorbAdController::Instance()->ToggleBannerVisibility(true);
    OverlayView::Close();
}

void IDFAAuthorizationOverlay::AllowClicked() {
    StopGlow();
    SetButtonsInteractable(false);
    ReportDecision("Allow");
    ZorbGmIDFAController::RequestAuthorization(_request.OpenedAtStart, _request.IsInitial);
    // Where the system has nothing to ask, no status will ever come.
    if (!ZorbGmIDFAController::IsAuthorizationNeeded()) Close();
}

void IDFAAuthorizationOverlay::LaterClicked() {
    SetButtonsInteractable(false);
    ReportDecision("Later");
    Close();
    ZorbGmIDFAController::ExecuteCallback();
}

void IDFAAuthorizationOverlay::SetButtonsInteractable(bool interactable) {
    _setup.allowButton->SetInteractable(interactable);
    _setup.laterButton->SetInteractable(interactable);
}

void IDFAAuthorizationOverlay::StopGlow() {
    Tweens::Kill(_setup.glowImage);
    _setup.glowImage->SetAlpha(1);
}

void IDFAAuthorizationOverlay::ReportDecision(std::string decision) {
    // Built now and captured by value, as initialization may come after the overlay has been
    // opened again with another request and a higher count.
    const AuthorizationReport report{std::move(decision), _request.OpenedAtStart, _request.IsInitial, TotalShowCount()};
    ZorbGm::DoAfterInitialized(this, [report] {
        constexpr char kEvent[] = "ATTCustomOverlay";
        kLog.Debug(report.AsLogLine(kEvent));
        ZorbAnalyticsController::Report(kEvent, {}, report.AsParameters());
        kLog.Debug(report.AsLogLine(kEvent));
        ZorbGMAppsFlyerController::Instance()->Report(kEvent, report.AsTexts());
    });
}

void IDFAAuthorizationOverlay::WatchBanner() {
    if (ZorbAdController::Instance()->IsBannerVisible()) return BeginHidingBanner();
    ZorbAdController::BannerVisibilityStateChanged().Subscribe(
        this, &IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged);
    ZorbAdController::AdRequestResult().Subscribe(this, &IDFAAuthorizationOverlay::OnAdRequestResult);
}

void IDFAAuthorizationOverlay::StopWatchingBanner() {
    ZorbAdController::BannerVisibilityStateChanged().UnsubscribeAll(this);
    ZorbAdController::AdRequestResult().UnsubscribeAll(this);
}

void IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged(bool visible) {
    kLog.Debug("****** OnBannerVisibilityStateChanged: " + ToText(visible));
    if (visible) BeginHidingBanner();
}

void IDFAAuthorizationOverlay::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
    if (format == AdFormat::Banner && result == AdNetworkResult::Fill) BeginHidingBanner();
}

void IDFAAuthorizationOverlay::BeginHidingBanner() {
    // A shown banner and a banner fill can both arrive. Ending the watch at the first keeps the
    // second from starting the routine again, which the taken key would refuse with a warning.
    StopWatchingBanner();
    // Set before the first hiding, which is 0.1 seconds away, so even a Close within that time
    // turns the banner on again.
    _lastBannerVisibility = true;
    CoroutineController::StartCoroutine(this, HideBannerRoutine(), kHideBannerKey);
}

// Over and over, as anyone may ask for the banner meanwhile.
Routine IDFAAuthorizationOverlay::HideBannerRoutine() {
    // The loop has no exit of its own: it ends when Close stops it by its key, or with the overlay
    // that owns it.
    while (true) {
        co_await Wait::Seconds(kHideBannerInterval);
        ZorbAdController::Instance()->ToggleBannerVisibility(false);
    }
}
