/*
 * Opening and restoring both show the content first, then hide the close button and scale in;
 * closing hides the button and scales out. Each animation first kills the tweens on the same
 * transform, so an opening and a closing never fight over the scale.
 */
#include "sdk/navigation/PopupView.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "sdk/navigation/Nav.h"

bool PopupView::OpenPopup(const std::shared_ptr<PopupParams>& params) {
    Open(params);
    SetCloseButtonVisibility(false);
    OpeningAnimation();
    return true;
}

bool PopupView::RestorePopup(const std::any& info) {
    Restore(info);
    SetCloseButtonVisibility(false);
    OpeningAnimation();
    return true;
}

void PopupView::Close() {
    SetCloseButtonVisibility(false);
    ClosingAnimation();
}

void PopupView::ClosePopupNow() {
    // An animation that ran on would report a second time.
    Tweens::Kill(GetTransform());
    SetCloseButtonVisibility(false);
    FinishClosing();
}

void PopupView::CloseButtonClicked() {
    if (IsCloseButtonActive()) Nav::Popup().Close();
}

void PopupView::OpeningAnimation() {
    Tweens::Kill(GetTransform());
    ScaleIn();
}

void PopupView::ClosingAnimation() {
    Tweens::Kill(GetTransform());
    // A closing that cuts the opening short thus starts from full size, not from a half-grown one.
    GetTransform().SetLocalScale(1);
    ScaleOut();
}
