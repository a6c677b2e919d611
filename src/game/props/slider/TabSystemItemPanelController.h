#pragma once

#include "game/props/slider/ItemPanelController.h"

/// The row of one category. It keeps its counts while another tab is open.
class TabSystemItemPanelController : public ItemPanelController {
public:
    TabSystemItemPanelController(Setup setup, PropCategory tabCategory)
        : ItemPanelController(std::move(setup)), _tabCategory(tabCategory) {}

    void Initialize(const std::vector<InventoryItem>& items) override;
    void Dispose() override { StopFollowing(); }
    void IncreaseItem(Guid id, int count) override;
    void DecreaseItem(Guid id, int count) override;

private:
    using ItemPanelController::Initialize;

    void OnEnable() override;
    void OnDisable() override { StopPlacing(); }
    bool IsOfThisTab(Guid id) const;

    PropCategory _tabCategory;
};
