/*
 * Ties one prop category to the item panel that lists its props, passing items and disposal
 * straight to that panel, while opening and closing only switch the page's own object.
 */
#pragma once

#include "game/props/slider/ItemPanelController.h"
#include "game/ui/tabs/BaseTabControlElement.h"

/// The tray's page for one category of prop.
class CategorizedItemsTabPage : public Component, public ITabView {
public:
    struct Setup {
        Ref<ItemPanelController> itemPanelController;
        PropCategory category = PropCategory::Popit;
    };

    explicit CategorizedItemsTabPage(Setup setup) : _setup(std::move(setup)) {}

    PropCategory Category() const { return _setup.category; }
    // Nothing is filtered here: the caller must pass only items of this category.
    void Initialize(const std::vector<InventoryItem>& items) { _setup.itemPanelController->Initialize(items); }
    void Dispose() { _setup.itemPanelController->Dispose(); }
    void Open() override { GetObject().SetActive(true); }
    // The panel is not disposed, so closing a page is separate from clearing it.
    void Close() override { GetObject().SetActive(false); }

private:
    Setup _setup;
};
