/*
 * Shows one skin as a cell and reports clicks on it. The cells share one static event that carries
 * the clicked cell, and the open SkinShopPage decides what follows. The cell's own Unlocked flag
 * governs whether it can look selected.
 */
#include "game/meta/skins/SkinShopElement.h"

#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

struct SkinCellEvents {
    Event<SkinShopElement&> skinSelected;
};

}  // namespace

Event<SkinShopElement&>& SkinShopElement::SkinSelected() {
    return Slot<SkinCellEvents>().skinSelected;
}

void SkinShopElement::OnAttached() {
    // Locked cells raise the event too, and the page sorts them out.
    _setup.selectionButton->Clicked.Subscribe(this, [this] { SkinSelected().Raise(*this); });
}

void SkinShopElement::Initialize(SkinShopElementData data) {
    _data = std::move(data);
    _setup.thumbnailImage->SetSprite(_data.SkinThumbnail);
    ToggleLock(_data.Unlocked);
}

// Changes the visuals only; the flag in _data stays as it was.
void SkinShopElement::ToggleLock(bool unlocked) {
    _setup.unlockedVisuals->SetActive(unlocked);
    _setup.lockedVisuals->SetActive(!unlocked);
}

void SkinShopElement::ToggleSelection(bool selected) {
    if (!_data.Unlocked) return;
    _setup.activeContainer->SetActive(selected);
    _setup.defaultContainer->SetActive(!selected);
}

void SkinShopElement::Unlock(bool equip) {
    // Set before ToggleSelection, which returns early for a locked cell.
    _data.Unlocked = true;
    ToggleLock(true);
    ToggleSelection(equip);
}
