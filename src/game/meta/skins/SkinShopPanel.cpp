/*
 * Sets up the skin shop when its panel opens and puts the table back when it closes. Opening gives
 * the tab pages their skins, starts the tab control and takes the table out of play. A blocker
 * follows the roulette's state until closing ends the scope that holds the subscription.
 */
#include "game/meta/skins/SkinShopPanel.h"

#include "engine/visuals/Camera.h"
#include "game/data/GameContentTypes.h"
#include "game/props/ResourcesController.h"
#include "game/trading/PlayerController.h"
#include "sdk/navigation/Nav.h"

void SkinShopPanel::Open(const std::shared_ptr<PanelParams>& params) {
    PanelView::Open(params);
    int target = 0;
    for (const Ref<SkinShopPage>& page : _setup.tabControlElement->GetViews()) {
        // A page's place among the views picks its target: the first gets value 0, the second 1.
        // The views must therefore stand in the enum's order.
        const auto skinTarget = static_cast<SkinTarget>(target++);
        page->Initialize(ResourcesController::Instance()->GetSkins(skinTarget), skinTarget, _setup.shared);
    }
    _setup.tabControlElement->Initialize();
    ToggleTable(false);

    _setup.uiBlocker->SetActive(false);
    SkinShopPage::RouleteAnimationStateChange().Subscribe(
        _whileOpen, [this](bool rolling) { _setup.uiBlocker->SetActive(rolling); });
}

void SkinShopPanel::Close() {
    PanelView::Close();
    _setup.tabControlElement->Dispose();
    ToggleTable(true);
    _whileOpen.End();
}

void SkinShopPanel::SwitchToMainPanel() {
    Nav::Panel().ChangePanel(GameContentTypes::kMainMenuPanel);
}

void SkinShopPanel::ToggleTable(bool inPlay) {
    if (const Ref<Camera> camera = Camera::Main()) {
        const LayerMask mask = camera->CullingMask();
        // Touches only the hand bits: with mask 0111 and hand layer 0100, putting the hands away
        // gives 0011 and bringing them back gives 0111.
        camera->SetCullingMask(inPlay ? mask | _setup.handLayer : mask & ~_setup.handLayer);
    }
    if (const auto player = PlayerController::InstanceIfAny()) player->SetCanPlay(inPlay);
    _setup.inventoryContainer->SetActive(inPlay);
}
