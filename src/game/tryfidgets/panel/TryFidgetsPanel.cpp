/*
 * Shows one of two layouts of the panel, chosen by the tab system's flag, and sends coins flying
 * when a board is half popped. Open subscribes to that event and Close unsubscribes, so the two
 * must be paired.
 */
#include "game/tryfidgets/panel/TryFidgetsPanel.h"

#include "engine/ui/RectTransform.h"
#include "game/flow/GameController.h"
#include "game/tryfidgets/panel/TryFidgetClaimPopup.h"
#include "game/tryfidgets/panel/TryFidgetsTabControlElement.h"
#include "game/tryfidgets/toys/TryFidgetPopItPlayerBehaviour.h"
#include "game/ui/hud/MovingCoinAnimator.h"

TryFidgetsTabControlElement& TryFidgetsPanel::TabControlElement() const {
    return *ActiveLayout().tabControlElement;
}

MovingCoinAnimator& TryFidgetsPanel::GetMovingCoinAnimator() const {
    return *ActiveLayout().movingCoinAnimator;
}

void TryFidgetsPanel::Open(const std::shared_ptr<PanelParams>& params) {
    PanelView::Open(params);
    _setup.defaultPanel.panelObject->SetActive(!GameController::TabSystemEnabled());
    _setup.newPanel.panelObject->SetActive(GameController::TabSystemEnabled());
    TryFidgetPopItPlayerBehaviour::FidgetHalflyPopped().Subscribe(this, &TryFidgetsPanel::OnFidgetHalflyPopped);
}

void TryFidgetsPanel::Close() {
    PanelView::Close();
    TryFidgetPopItPlayerBehaviour::FidgetHalflyPopped().UnsubscribeAll(this);
}

// The flag is read at each call, while Open sets the visible object once, so it must not change
// while the panel is open.
const TryFidgetPanelSettings& TryFidgetsPanel::ActiveLayout() const {
    return GameController::TabSystemEnabled() ? _setup.newPanel : _setup.defaultPanel;
}

void TryFidgetsPanel::OnFidgetHalflyPopped(Vec2 screenPoint) {
    MovingCoinAnimator& flight = GetMovingCoinAnimator();
    // The screen point can serve as an anchored position because the animator is anchored to the
    // bottom-left corner.
    flight.GetObject().Get<RectTransform>()->SetAnchoredPosition(screenPoint);
    flight.Move(TryFidgetClaimPopup::Claim, nullptr);
}
