/*
 * Spreads a pack's props over a fixed set of cards. With five cards and three props, the first
 * three are filled and shown, and the last two stay hidden.
 */
#include "game/meta/packs/ItemPackElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/PropPack.h"

void ItemPackElement::Fill(const std::vector<Ref<ItemPackElement>>& elements, const PropPack& pack) {
    for (std::size_t index = 0; index < elements.size(); ++index) {
        elements[index]->GetObject().SetActive(false);
        if (index < pack.Definitions().size()) elements[index]->Initialize(*pack.Definitions()[index]);
    }
}

void ItemPackElement::Initialize(const PropData& data) {
    // Keeps only the address, so the prop data must outlive its use here.
    _data = &data;
    _setup.image->SetSprite(data.Sprite());
    GetObject().SetActive(true);
}

Guid ItemPackElement::ItemID() const {
    return _data ? _data->ID() : Guid();
}

UnlockType ItemPackElement::UnlockStatus() const {
    return _data ? _data->GetUnlockType() : UnlockType::Unlocked;
}
