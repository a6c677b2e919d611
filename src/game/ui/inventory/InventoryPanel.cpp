/*
 * Fills the tray in one of two layouts, a single row or a set of category pages, and activates
 * only the container of the one chosen. For the pages, lock states are first matched to the
 * counts, and then the entries are shared out by category. Both steps look up the prop's
 * definition by the item's guid and pass over entries that have none.
 */
#include "game/ui/inventory/InventoryPanel.h"

#include <algorithm>

#include "game/flow/InGameController.h"
#include "game/props/PlayerPropController.h"
#include "game/props/ResourcesController.h"
#include "game/ui/inventory/CategorizedItemsTabControlElement.h"

namespace {

// The result may be null, and callers must test it before use.
const PropData* DefinitionOf(const InventoryItem& item) {
    return ResourcesController::Instance()->GetPropData(item.Guid());
}

/// Unlocks what the player holds and locks what has run out, in the inventory and in these copies of its entries.
void ReconcileLocks(std::vector<InventoryItem>& items) {
    for (InventoryItem& item : items) {
        const PropData* prop = DefinitionOf(item);
        const bool unlocked = item.UnlockStatus == UnlockType::Unlocked;
        // Skips entries whose status already fits: unlocked with a count other than 0, negative
        // ones included, or not unlocked with 0 or less. So an unlocked entry at 0 takes the
        // prop's used-up status, and a locked one at 2 becomes unlocked.
        if (!prop || (unlocked ? item.Count != 0 : item.Count <= 0)) continue;
        item.UnlockStatus = unlocked ? prop->UsedUpStatus() : UnlockType::Unlocked;
        PlayerPropController::Instance()->ChangeUnlockStatus(prop->ID(), item.UnlockStatus);
    }
}

}  // namespace

void InventoryPanel::Initialize(std::vector<InventoryItem> items, bool tabSystem) {
    CategorizedItemsContainerElement().GetObject().SetActive(tabSystem);
    _setup.itemPanelContainer->SetActive(!tabSystem);
    _setup.background->SetStyle(tabSystem ? _setup.newTabBackground : _setup.oldTabBackground);
    if (tabSystem) {
        // Must come before FillPages, which copies the entries into the pages with whatever status
        // they then have.
        ReconcileLocks(items);
        FillPages(items);
    } else {
        ItemPanel().Initialize(items);
    }
}

void InventoryPanel::Dispose() {
    // Reaches the category pages only; the single row is not disposed here.
    for (const Ref<CategorizedItemsTabPage>& page : CategorizedItemsContainerElement().GetViews()) page->Dispose();
}

void InventoryPanel::FillPages(const std::vector<InventoryItem>& items) {
    CategorizedItemsTabControlElement& tabs = CategorizedItemsContainerElement();
    tabs.TabButtonContainer().SetActive(!InGameController::Instance()->IsTutorialLevel());
    for (const Ref<CategorizedItemsTabPage>& page : tabs.GetViews()) {
        std::vector<InventoryItem> ofPage;
        std::ranges::copy_if(items, std::back_inserter(ofPage), [&](const InventoryItem& item) {
            const PropData* prop = DefinitionOf(item);
            return prop && prop->PropCategory() == page->Category();
        });
        // A page without matching entries is still initialized, with an empty list.
        page->Initialize(ofPage);
    }
    // Comes last, when each page already has its items.
    tabs.Initialize();
}
