#pragma once

#include "engine/scene/Component.h"
#include "game/data/SkinData.h"

/// The rules of owning and wearing skins. As a component it only watches for the debug key that opens the shop.
class SkinController : public Component {
public:
    /// After the active skin of a target has changed.
    static Event<Guid, SkinTarget>& SkinChanged();

    /// Each tells whether the skin is new to the player. With forceUse, a new one is also put on.
    static bool UnlockSkin(Guid id, SkinTarget skinTarget, bool forceUse);
    static bool Unlock(Guid id, SkinTarget skinTarget);
    /// Owned or not.
    static void EquipSkin(Guid id, SkinTarget skinTarget);
    /// For either target.
    static bool IsUnlocked(Guid id);
    static Guid ActiveSkin(SkinTarget skinTarget);

    static void OpenSkinShopPanel();

private:
    void Update() override;
};
