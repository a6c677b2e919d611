/*
 * Turns the events of the rewarded video into overlays. The flag _waiting is set when the wait
 * begins and cleared by whichever comes first, the stop or the ad's end, so the later of the two
 * does nothing.
 */
#include "sdk/navigation/templates/AdUiController.h"

#include "sdk/ads/ZorbAdController.h"
#include "sdk/navigation/CommonContentTypes.h"
#include "sdk/navigation/Nav.h"

void AdUiController::Initialize() {
    AdUiController* self = &Slot<AdUiController>();
    ZorbAdController::StartedToWaitForRewardedVideo().Subscribe(self, &AdUiController::OnStartedToWait);
    ZorbAdController::StoppedToWaitForRewardedVideo().Subscribe(self, &AdUiController::OnStoppedToWait);
    ZorbAdController::AdFinished().Subscribe(self, &AdUiController::OnAdFinished);
}

void AdUiController::OnStartedToWait() {
    _waiting = true;
    Nav::Overlay().CloseAndDo(this, [this] {
        // The video may have come while the last overlay was closing.
        if (_waiting) Nav::Overlay().Open(CommonContentTypes::kLoadingOverlay);
    });
}

void AdUiController::OnStoppedToWait() {
    if (std::exchange(_waiting, false)) Nav::Overlay().Close();
}

void AdUiController::OnAdFinished(AdFormat format, AdUserResult result) {
    if (format != AdFormat::RewardedVideo || !std::exchange(_waiting, false)) return;
    // Watched, for example, only closes the loading overlay, while NotAvailable closes it and then
    // opens the one that says so.
    if (result != AdUserResult::NotAvailable) return Nav::Overlay().Close();
    Nav::Overlay().CloseAndDo(this, [] { Nav::Overlay().Open(AdContentTypes::kAdsNotReadyOverlay); });
}
