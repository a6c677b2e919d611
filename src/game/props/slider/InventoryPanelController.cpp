/*
 * Shows the inventory panel during play: it is hidden on waking, appears when the table's fall
 * completes and goes when the level does. InitializeInventoryPanel fills the panel and subscribes
 * to both events; Dispose ends both.
 */
#include "game/props/slider/InventoryPanelController.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelBehaviour.h"
#include "game/trading/TableFallBehaviour.h"
#include "game/ui/inventory/InventoryPanel.h"

void InventoryPanelController::InitializeInventoryPanel(std::vector<InventoryItem> items) {
    _setup.inventoryPanel->Initialize(std::move(items), GameController::TabSystemEnabled());
    // These handlers are kept under this object, which is how StopListening finds them again.
    TableFallBehaviour::Completed().Subscribe(this, [this] { ToggleUI(true); });
    LevelBehaviour::Completed().Subscribe(this, [this] { ToggleUI(false); });
}

void InventoryPanelController::Dispose() {
    _setup.inventoryPanel->Dispose();
    StopListening();
}

void InventoryPanelController::ToggleUI(bool shown) {
    _setup.inventoryPanel->GetObject().SetActive(shown);
}

bool InventoryPanelController::IsInventoryPanelEnabled() const {
    return _setup.inventoryPanel->GetObject().IsActiveSelf();
}

const Canvas& InventoryPanelController::Raycaster() const {
    return *_setup.panelsRaycaster;
}

void InventoryPanelController::OnAwake() {
    if (!_setup.panelsRaycaster) {
        // Raycaster dereferences this without a check, so a missing reference is filled from the
        // Canvas of this controller's own object.
        _setup.panelsRaycaster = GetObject().Get<Canvas>();
        Log::Warning("Panel Raycaster reference missing");
    }
    // Stays hidden until the handler set in InitializeInventoryPanel shows it.
    ToggleUI(false);
}

void InventoryPanelController::StopListening() {
    TableFallBehaviour::Completed().UnsubscribeAll(this);
    LevelBehaviour::Completed().UnsubscribeAll(this);
}
