/*
 * Points the view at the table or the ground as the shop's tabs change. The first tab change also
 * starts a watch on the active panel, which holds the hints back until the shop is gone and then
 * turns both cameras off.
 */
#include "game/meta/skins/SkinMenuCameraController.h"

#include "game/meta/skins/SkinShopPanel.h"
#include "game/ui/tutorials/TutorialController.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

void SkinMenuCameraController::Awake() {
    DisableCameras();
    _setup.skinShopTabControlElement->TabChanged.Subscribe(this, &SkinMenuCameraController::OnSkinShopTabChanged);
}

void SkinMenuCameraController::OnSkinShopTabChanged(SkinShopPage& page) {
    // Begins the wait for the shop to close, unless one is already running.
    OnSkinMenuClosed();
    _setup.tableCamera->SetActive(page.TabSkinTarget() == SkinTarget::Table);
    _setup.groundCamera->SetActive(page.TabSkinTarget() == SkinTarget::Ground);
}

void SkinMenuCameraController::OnSkinMenuClosed() {
    constexpr const char* kKey = "OnSkinMenuClosed";
    // Moving from tab to tab calls this again, and the key keeps it to a single watch.
    if (CoroutineController::IsCoroutineRunning(kKey)) return;

    // Asked every frame, because the shop can open before the table has landed and brought its hint.
    const auto hasClosed = [] {
        const bool closed = !Nav::Panel().ActiveView().As<SkinShopPanel>();
        // The check that finds the shop closed also brings the hint back.
        TutorialController::Instance()->ToggleActiveTutorial(closed);
        return closed;
    };
    // Hides the hint at once, without waiting for the first check.
    TutorialController::Instance()->ToggleActiveTutorial(false);
    CoroutineController::DoAfterCondition(
        this, hasClosed, [this] { DisableCameras(); }, kKey);
}

void SkinMenuCameraController::DisableCameras() {
    _setup.tableCamera->SetActive(false);
    _setup.groundCamera->SetActive(false);
}
