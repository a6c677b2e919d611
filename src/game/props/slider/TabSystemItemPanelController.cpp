/*
 * Limits a row to one category and ties its event subscriptions to Initialize and Dispose instead
 * of to being enabled, so a hidden tab still counts.
 */
#include "game/props/slider/TabSystemItemPanelController.h"

#include "game/props/ResourcesController.h"

void TabSystemItemPanelController::Initialize(const std::vector<InventoryItem>& items) {
    ItemPanelController::Initialize(items);
    StartFollowing();
}

void TabSystemItemPanelController::IncreaseItem(Guid id, int count) {
    // Every tab's row hears the same events; unfiltered, each would make a card for the prop.
    if (IsOfThisTab(id)) ItemPanelController::IncreaseItem(id, count);
}

void TabSystemItemPanelController::DecreaseItem(Guid id, int count) {
    if (IsOfThisTab(id)) ItemPanelController::DecreaseItem(id, count);
}

void TabSystemItemPanelController::OnEnable() {
    StartPlacing();
    ResetSliderPosition();
}

bool TabSystemItemPanelController::IsOfThisTab(Guid id) const {
    const PropData* prop = ResourcesController::Instance()->GetPropData(id);
    return prop && prop->PropCategory() == _tabCategory;
}
