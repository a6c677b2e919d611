/*
 * Opens a popup in two stages: OpenPopup shows the loading overlay and starts the content routine
 * next to a timer, and the base class opens the popup only once the content is ready and the
 * overlay has gone. If the timer runs out first, it closes the popup. _contentInitialized marks
 * the step between the stages: before it, closing must also stop both routines and the overlay;
 * after it, clearing the flag keeps a late overlay report from opening the popup.
 */
#include "sdk/navigation/AsyncPopupView.h"

#include "engine/scene/Time.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"AsyncPopupView", DebugLevels::Info};
constexpr char kWaitTimerKey[] = "AsyncPopupViewWaitTimer";
constexpr float kTimerInterval = 0.1f;

}  // namespace

bool AsyncPopupView::OpenPopup(const std::shared_ptr<PopupParams>& params) {
    _contentInitialized = false;
    _popupOpened = false;
    const auto asyncParams = std::dynamic_pointer_cast<AsyncPopupParams>(params);
    // Plain parameters are wrapped, so the rest of the class can rely on _popupParams. They must
    // not be null, as they are dereferenced here.
    _popupParams =
        asyncParams ? asyncParams : std::make_shared<AsyncPopupParams>(*params, AsyncPopupParams::kNoTimeLimit);
    Initialize(_popupParams);

    if (!CheckRequiredConditions(asyncParams)) {
        Close();
        return false;
    }

    if (_popupParams->ShowLoadingOverlay) {
        const auto overlay = std::make_shared<OverlayParams>(_popupParams->LoadingOverlayContentType);
        overlay->ShowBackgroundImage = false;
        overlay->AnimationEnabled = false;
        Nav::Overlay().Open(overlay);
    }
    const int waitTime = _popupParams->WaitTimeInSeconds;
    // Without a limit the deadline is the latest possible date, so the timer just polls until it
    // is stopped.
    _toBeClosedAt = waitTime == AsyncPopupParams::kNoTimeLimit ? DateTime::Max() : Time::UtcNow().AddSeconds(waitTime);
    InitiateAsyncOperations();
    // True means that loading has begun; the popup itself is not open yet.
    return true;
}

void AsyncPopupView::ClosePopup() {
    // Must come before the flag is cleared, as AbandonLoading reads it to tell whether loading is
    // still under way.
    AbandonLoading();
    Close();
    _contentInitialized = false;
}

void AsyncPopupView::ClosePopupNow() {
    AbandonLoading();
    _contentInitialized = false;
    PopupView::ClosePopupNow();
}

void AsyncPopupView::CloseButtonClicked() {
    if (_popupOpened) PopupView::CloseButtonClicked();
}

void AsyncPopupView::OnOpened() {
    PopupView::OnOpened();
    _popupOpened = true;
}

Routine AsyncPopupView::InitializeContent() {
    co_await Wait::Frame();
}

void AsyncPopupView::InitiateAsyncOperations() {
    CoroutineController::StartCoroutine(this, WaitTimer(), kWaitTimerKey);

    Routine content = InitializeContent();
    // The name is read before the routine is moved away, and is kept so that AbandonLoading can
    // stop it.
    _contentRoutineKey = content.Name();
    CoroutineController::StartCoroutine(this, std::move(content), _contentRoutineKey,
                                        {.onFinished = [this](bool stopped) { OnContentInitialized(stopped); }});
}

void AsyncPopupView::AbandonLoading() {
    if (_contentInitialized) return;
    CoroutineController::StopCoroutine(_contentRoutineKey);
    CoroutineController::StopCoroutine(kWaitTimerKey);
    Nav::Overlay().Close();
}

Routine AsyncPopupView::WaitTimer() {
    while (Time::UtcNow() <= _toBeClosedAt) co_await Wait::RealSeconds(kTimerInterval);
    kLog.Info("Waiting timer has finished. Closing popup!");
    ClosePopup();
}

void AsyncPopupView::OnContentInitialized(bool stopped) {
    // A stopped routine means that the popup is being closed, so it must not go on to open.
    if (stopped) return;
    CoroutineController::StopCoroutine(kWaitTimerKey);
    _contentInitialized = true;

    OverlayManager& overlays = Nav::Overlay();
    const std::string& loadingOverlay = _popupParams->LoadingOverlayContentType;
    if (_popupParams->ShowLoadingOverlay && overlays.CompareActiveContentType(loadingOverlay)) {
        // Subscribed before closing, so that a report raised within Close is not missed.
        overlays.Closed.Subscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
        overlays.Close();
    } else {
        OnLoadingPopupClosed(loadingOverlay);
    }
}

void AsyncPopupView::OnLoadingPopupClosed(const std::string& contentType) {
    // Closed is raised for other overlays too; the subscription stays until the loading one is
    // reported.
    if (contentType != _popupParams->LoadingOverlayContentType) return;
    Nav::Overlay().Closed.Unsubscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
    if (_contentInitialized) PopupView::OpenPopup(_popupParams);
}
