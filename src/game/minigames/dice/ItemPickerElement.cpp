/*
 * Opens for one hand, deals shuffled props to the buttons, and passes the picked id to that hand
 * before closing. _currentArm is set only while the panel is open, and tells OnItemPicked who gets
 * the stake.
 */
#include "game/minigames/dice/ItemPickerElement.h"

#include "game/data/PropData.h"
#include "game/flow/LevelBehaviour.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/dice/ArmBehaviour.h"
#include "game/minigames/dice/ItemButtonBehaviour.h"
#include "game/props/ResourcesController.h"

void ItemPickerElement::Awake() {
    // The panel outlives the duel, which the debug options can end before the pick.
    LevelBehaviour::Started().Subscribe(this, &ItemPickerElement::CloseItemPicker);
}

void ItemPickerElement::OpenItemPicker(ArmBehaviour& arm) {
    _currentArm = arm;
    GetObject().SetActive(true);
    FillItems();
}

void ItemPickerElement::CloseItemPicker() {
    _currentArm = nullptr;
    GetObject().SetActive(false);
}

void ItemPickerElement::OnItemPicked(Guid id) {
    if (_currentArm) _currentArm->InitItem(id);
    // Empties _currentArm, so a second pick reaches no hand.
    CloseItemPicker();
}

void ItemPickerElement::FillItems() {
    std::vector<PropTemplate> props = ResourcesController::Instance()->GetAllProps();
    ListExtensions::Shuffle(props);
    for (size_t i = 0; i < _itemButtons.size(); ++i) {
        // Needs at least as many props as buttons, or at() throws.
        const PropData& prop = props.at(i).Data();
        _itemButtons[i]->Init(prop.ID(), prop.Sprite());
    }
}
