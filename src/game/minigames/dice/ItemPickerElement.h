#pragma once

#include <vector>

#include "engine/core/Guid.h"
#include "engine/scene/Component.h"

class ArmBehaviour;
class ItemButtonBehaviour;

/// Offers props drawn from the whole catalogue, and gives the chosen one to a hand of the dice duel as its stake.
class ItemPickerElement : public Component {
public:
    struct Setup {
        std::vector<Ref<ItemButtonBehaviour>> itemButtons;
    };

    explicit ItemPickerElement(Setup setup) : _itemButtons(std::move(setup.itemButtons)) {}

    void OpenItemPicker(ArmBehaviour& arm);
    void CloseItemPicker();
    /// Only the first pick after an opening counts.
    void OnItemPicked(Guid id);
    void GetReward(Guid id) { OnItemPicked(id); }

private:
    void Awake() override;
    void FillItems();

    std::vector<Ref<ItemButtonBehaviour>> _itemButtons;
    Ref<ArmBehaviour> _currentArm;
};
