/*
 * Waits for the game's initialisation, then builds the catalogue and connects the panel's pages
 * and tabs to the toy controllers. Disabling drops the current toy controller and disposes the
 * pages.
 */
#include "game/tryfidgets/TryFidgetsController.h"

#include "game/data/GameContentTypes.h"
#include "game/flow/GameController.h"
#include "game/tryfidgets/panel/TryFidgetsPanel.h"
#include "game/tryfidgets/panel/TryFidgetsTabControlElement.h"
#include "sdk/navigation/Nav.h"

void TryFidgetsController::Awake() {
    GameController::DoAfterInitialized(this, [this] { Initialize(); });
}

void TryFidgetsController::Initialize() {
    const auto panel = Nav::Panel().GetPanelView(GameContentTypes::kTryFidgetsPanel).As<TryFidgetsPanel>();
    _tabControlElement = panel->TabControlElement();
    _objectsController.emplace(_loadCatalogue);
    // Subscribed before the tabs start, so that the first TabChanged already finds a listener.
    _gameController.RegisterEvents(*_tabControlElement);
    for (const Ref<TryFidgetTabPage>& page : _tabControlElement->GetViews()) page->Initialize(*_objectsController);
    _tabControlElement->Initialize();
}

void TryFidgetsController::Dispose() {
    _gameController.Dispose();
    // Null when disabled before Initialize ran.
    if (!_tabControlElement) return;
    for (const Ref<TryFidgetTabPage>& page : _tabControlElement->GetViews()) page->Dispose();
}
