#pragma once

#include <vector>

#include "game/data/InventoryItem.h"
#include "sdk/runtime/SingletonBehaviour.h"

class Canvas;
class InventoryPanel;

/// Fills the tray for a trading level, and shows it from the table's landing to the level's end.
class InventoryPanelController : public SingletonBehaviour<InventoryPanelController> {
public:
    struct Setup {
        Ref<InventoryPanel> inventoryPanel;
        Ref<Canvas> panelsRaycaster;  ///< The canvas that holds the tray; without one, that on this object.
    };

    /// On whatever counts as the tray when a card is let go.
    static constexpr char kPanelTag[] = "InventoryPanel";

    explicit InventoryPanelController(Setup setup) : _setup(std::move(setup)) {}

    void InitializeInventoryPanel(std::vector<InventoryItem> items);
    void Dispose();
    void ToggleUI(bool shown);
    bool IsInventoryPanelEnabled() const;
    const Canvas& Raycaster() const;

private:
    void OnAwake() override;
    void OnDisable() override { StopListening(); }
    void StopListening();

    Setup _setup;
};
