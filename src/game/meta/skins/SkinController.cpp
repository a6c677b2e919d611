/*
 * Applies the rules for owning and wearing skins to PlayerData, with a separate list and active
 * skin for the table and the ground. Unlocking adds an id to the target's list, and equipping
 * stores the active id and raises SkinChanged, on which SkinBehaviour repaints. UnlockSkin joins
 * the two steps.
 */
#include "game/meta/skins/SkinController.h"

#include <algorithm>

#include "engine/core/Slot.h"
#include "engine/platform/Input.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/trading/BarvonneLevelBehaviour.h"
#include "game/ui/panels/MainMenuPanel.h"
#include "sdk/navigation/Nav.h"

namespace {

struct SkinEvents {
    Event<Guid, SkinTarget> skinChanged;
};

// Whatever is not Table counts as ground, as it does in EquipSkin and ActiveSkin.
ObservableList<std::string>& OwnedSkins(SkinTarget target) {
    return target == SkinTarget::Table ? PlayerData::UnlockedTableSkins() : PlayerData::UnlockedGroundSkins();
}

bool Owns(Guid id, SkinTarget target) {
    // The lists hold ids as text, so the id is converted in the same way as when Unlock adds it.
    return std::ranges::count(OwnedSkins(target).Items(), id.ToString()) > 0;
}

}  // namespace

Event<Guid, SkinTarget>& SkinController::SkinChanged() {
    return Slot<SkinEvents>().skinChanged;
}

bool SkinController::UnlockSkin(Guid id, SkinTarget skinTarget, bool forceUse) {
    // An empty id is refused before it can reach the list. A skin that is already owned also ends
    // here, so forceUse does not put it on.
    if (id.IsEmpty() || !Unlock(id, skinTarget)) return false;
    if (forceUse) EquipSkin(id, skinTarget);
    return true;
}

bool SkinController::Unlock(Guid id, SkinTarget skinTarget) {
    // Keeps an id from being listed twice for one target.
    if (Owns(id, skinTarget)) return false;
    OwnedSkins(skinTarget).Add(id.ToString());
    return true;
}

void SkinController::EquipSkin(Guid id, SkinTarget skinTarget) {
    // Putting on the skin that is already worn stores nothing and raises no event.
    if (id == ActiveSkin(skinTarget)) return;
    (skinTarget == SkinTarget::Table ? PlayerData::SetActiveTableSkin : PlayerData::SetActiveGroundSkin)(id);
    // Raised after the change is stored, so a listener that asks ActiveSkin gets the new id.
    SkinChanged().Raise(id, skinTarget);
}

bool SkinController::IsUnlocked(Guid id) {
    return Owns(id, SkinTarget::Ground) || Owns(id, SkinTarget::Table);
}

Guid SkinController::ActiveSkin(SkinTarget skinTarget) {
    return skinTarget == SkinTarget::Table ? PlayerData::ActiveTableSkin() : PlayerData::ActiveGroundSkin();
}

void SkinController::OpenSkinShopPanel() {
    Nav::Panel().ChangePanel(GameContentTypes::kSkinShopPanel);
}

void SkinController::Update() {
    // The shop looks at the table, and its Back leads to the main menu.
    if (Input::WasKeyPressed(Key::D) && MainMenuPanel::IsShownAlone() && BarvonneLevelBehaviour::IsCurrent()) {
        OpenSkinShopPanel();
    }
}
