#pragma once

#include "engine/scene/Component.h"
#include "game/data/SkinData.h"

class Button;
class Image;

/// The cell of one skin in the shop.
class SkinShopElement : public Component {
public:
    struct Setup {
        Ref<GameObject> activeContainer;  ///< The look of the skin that is worn.
        Ref<GameObject> defaultContainer;
        Ref<GameObject> lockedVisuals;
        Ref<GameObject> unlockedVisuals;
        Ref<Image> thumbnailImage;
        Ref<Button> selectionButton;
    };

    explicit SkinShopElement(Setup setup) : _setup(std::move(setup)) {}

    static Event<SkinShopElement&>& SkinSelected();

    void Initialize(SkinShopElementData data);
    const SkinShopElementData& Data() const { return _data; }

    void ToggleLock(bool unlocked);
    /// Only an unlocked cell can be selected.
    void ToggleSelection(bool selected);
    void Unlock(bool equip);

private:
    void OnAttached() override;

    Setup _setup;
    SkinShopElementData _data;
};
