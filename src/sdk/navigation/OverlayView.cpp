/*
 * Opens and closes one overlay, with or without animation. The _closing flag is set by the first
 * Close and cleared by the next OpenOverlay, so repeated closes end in one report.
 */
#include "sdk/navigation/OverlayView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "sdk/navigation/Nav.h"

void OverlayView::OpenOverlay(const std::shared_ptr<OverlayParams>& params) {
    // What is left of the last open would close this one.
    if (std::exchange(_closing, false)) Tweens::Kill(GetTransform());

    // A close that was cut short has not turned taps back on.
    SetTakesTaps(true);
    _overlayParams = params;
    Open(params);
    SetCloseButtonVisibility(false);
    // ScaleOut leaves the view at 0.3, which an opening without animation would otherwise keep.
    GetTransform().SetLocalScale(1);
    if (params->AnimationEnabled) {
        ScaleIn();
    } else {
        FinishOpening();
    }
}

void OverlayView::Close() {
    if (!_overlayParams || std::exchange(_closing, true)) return;
    SetCloseButtonVisibility(false);
    if (_overlayParams->AnimationEnabled) {
        ScaleOut();
    } else {
        FinishClosing();
    }
}

void OverlayView::CloseAtOnce() {
    Close();
    // Without animation Close has already finished, and finishing again would report closed twice.
    if (!GetObject().IsActiveSelf() || !_closing) return;
    Tweens::Kill(GetTransform());
    FinishClosing();
}

void OverlayView::CloseButtonClicked() {
    if (IsCloseButtonActive()) Nav::Overlay().Close();
}
