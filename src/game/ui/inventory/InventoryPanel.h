#pragma once

#include <vector>

#include "engine/ui/Shape.h"
#include "game/data/InventoryItem.h"
#include "sdk/navigation/PanelView.h"

class CategorizedItemsTabControlElement;
class ItemPanelController;

/// The tray of the player's props: one row, or a page for each category. It shows alongside the other panels, so its
/// controller shows it rather than the navigation.
class InventoryPanel : public PanelView {
public:
    struct Setup {
        Ref<ItemPanelController> itemPanel;
        Ref<GameObject> itemPanelContainer;
        Ref<CategorizedItemsTabControlElement> categorizedItemsContainerElement;
        Ref<Shape> background;
        ShapeStyle newTabBackground;  ///< Under the tabs.
        ShapeStyle oldTabBackground;  ///< Under the single row.
    };

    explicit InventoryPanel(Setup setup) : _setup(std::move(setup)) {}

    ItemPanelController& ItemPanel() const { return *_setup.itemPanel; }
    CategorizedItemsTabControlElement& CategorizedItemsContainerElement() const {
        return *_setup.categorizedItemsContainerElement;
    }

    void Initialize(std::vector<InventoryItem> items, bool tabSystem);
    void Dispose();

private:
    void FillPages(const std::vector<InventoryItem>& items);

    Setup _setup;
};
