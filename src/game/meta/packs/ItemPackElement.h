#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/IItemData.h"

class Image;
class PropData;
class PropPack;

/// The card of one prop in a pack popup.
class ItemPackElement : public Component, public IItemData {
public:
    struct Setup {
        Ref<Image> image;
    };

    explicit ItemPackElement(Setup setup) : _setup(std::move(setup)) {}

    /// Shows as many of the pack's props as there are cards, and hides the cards that are left over.
    static void Fill(const std::vector<Ref<ItemPackElement>>& elements, const PropPack& pack);

    void Initialize(const PropData& data);
    const PropData* Data() const { return _data; }
    Guid ItemID() const override;
    UnlockType UnlockStatus() const override;

private:
    Setup _setup;
    const PropData* _data = nullptr;
};
