#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/data/InventoryItem.h"
#include "game/props/slider/BaseItemSliderController.h"
#include "game/trading/ItemSpawnBehaviour.h"

class PropData;
class PropSliderItemElement;

/// A row of prop cards. Its counts are its own: they start from the inventory's and follow what is on the table.
class ItemPanelController : public BaseItemSliderController {
public:
    struct Setup {
        BaseItemSliderController::Setup row;
        Template defaultItem;  ///< A card, with a PropSliderItemElement on its root.
    };

    explicit ItemPanelController(Setup setup);

    /// A card's prop, and the count it now shows.
    static Event<Guid, int>& ItemCountChanged();
    /// Whether cards with nothing left are hidden, rather than locked.
    static bool ShouldItemHide();

    /// Makes the cards anew. Unknown and repeated props get none.
    virtual void Initialize(const std::vector<InventoryItem>& items);
    virtual void Dispose() {}
    virtual void IncreaseItem(Guid id, int count);
    virtual void DecreaseItem(Guid id, int count);
    /// In display order; -1 without a card.
    int GetSliderElementIndex(Guid id) const;

protected:
    using BaseItemSliderController::Initialize;

    void OnEnable() override;
    void OnDisable() override;
    int CountChildren() const override;

    /// Takes the gestures on cards to the table. Only one row may do so at a time.
    void StartPlacing();
    void StopPlacing();
    /// Follows level starts, unlocks, packs and the props that come off the table.
    void StartFollowing();
    void StopFollowing();

private:
    struct Cell {
        Ref<PropSliderItemElement> element;
        const PropData* prop;
        int count;
    };

    Cell* FindCell(Guid id);
    void CreateCell(const InventoryItem& item);
    void Sort();
    void ShowCount(Cell& cell, int count);
    void UpdateSliderSoon();
    void RevealUnlockedPack();
    void OnUnlockStatusChanged(Guid id, UnlockType old, UnlockType status);
    void OnPropPackAdded(const InventoryItem& entry);

    Template _defaultItem;
    std::vector<Cell> _cells;  ///< In display order.
    ItemSpawnBehaviour _itemSpawnBehaviour;
};
