/*
 * Animates a modal screen in and out by scale and wires its close button. ScaleIn and ScaleOut
 * only start a tween; its completion calls FinishOpening or FinishClosing, which a view without
 * animation can call directly. Taps are blocked from the start of ScaleOut until FinishClosing.
 */
#include "sdk/navigation/ModalView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float kSmallScale = 0.3f;
constexpr float kOpeningDuration = 0.3f;
constexpr float kClosingDuration = 0.2f;

}  // namespace

void ModalView::SetCloseButton(Ref<Button> button, std::vector<Ref<GameObject>> elements) {
    _closeButton = std::move(button);
    _closeButtonElements = std::move(elements);
}

void ModalView::SetCloseButtonVisibility(bool shown) {
    if (!_closeButton) return;
    for (const Ref<GameObject>& element : _closeButtonElements) element->SetActive(shown);
    _closeButton->GetObject().SetActive(shown);
    // Removed even when showing, since a second subscription would make one click call the handler
    // twice.
    _closeButton->Clicked.Unsubscribe(this, &ModalView::CloseButtonClicked);
    if (shown) _closeButton->Clicked.Subscribe(this, &ModalView::CloseButtonClicked);
}

bool ModalView::IsCloseButtonActive() const {
    return _closeButton && _closeButton->GetObject().IsActiveSelf();
}

void ModalView::ScaleIn() {
    SetTakesTaps(true);
    GetTransform().SetLocalScale(kSmallScale);
    Tweens::Scale(GetTransform(), 1, kOpeningDuration).SetEase(Ease::OutBack).SetUnscaled().OnComplete(this, [this] {
        FinishOpening();
    });
}

void ModalView::ScaleOut() {
    // A choice has been made, and a second tap must not make another.
    SetTakesTaps(false);
    Tweens::Scale(GetTransform(), kSmallScale, kClosingDuration)
        .SetEase(Ease::InBack)
        .SetUnscaled()
        .OnComplete(this, [this] { FinishClosing(); });
}

void ModalView::FinishOpening() {
    OnOpened();
    SetCloseButtonVisibility(true);
}

void ModalView::FinishClosing() {
    SetTakesTaps(true);
    // The qualified call skips overrides such as OverlayView's, which begins a close instead of
    // ending it.
    ContentBase::Close();
    OnClosed();
}

void ModalView::SetTakesTaps(bool takesTaps) {
    // Does nothing for a view without a CanvasGroup, so ScaleOut does not block taps there.
    if (const auto group = GetObject().Get<CanvasGroup>()) group->SetBlocksRaycasts(takesTaps);
}
