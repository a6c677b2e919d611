/*
 * Turns a click into a pick of the prop that Init stored, once its cost is met: free picks pass at
 * once, coins are deducted first, and a video must report that it was watched. Awake keeps the
 * button and icon colour that OnEnable needs.
 */
#include "game/minigames/dice/ItemButtonBehaviour.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/minigames/dice/ItemPickerElement.h"
#include "game/ui/RewardedButtonBehaviour.h"

void ItemButtonBehaviour::Awake() {
    _iconColor = _setup.icon->GetColor();
    _button = GetObject().Get<Button>();
    _button->Clicked.Subscribe(this, &ItemButtonBehaviour::OnClick);
    if (_setup.cost == Cost::Coins && _setup.coinText) _setup.coinText->SetText(ToText(_setup.coinPrice));
}

void ItemButtonBehaviour::OnEnable() {
    constexpr float kTooDearAlpha = 0.75f;
    if (_setup.cost != Cost::Coins) return;
    // Judged again at each enabling, since the balance may have changed.
    const bool affordable = PlayerData::CurrencyAmount() >= _setup.coinPrice;
    _button->SetInteractable(affordable);
    // Scaled from the stored colour, so repeated openings don't fade the icon further.
    _setup.icon->SetColor(_iconColor.WithAlpha(_iconColor.a * (affordable ? 1 : kTooDearAlpha)));
}

void ItemButtonBehaviour::Init(Guid id, SpritePtr sprite) {
    _guid = id;
    _setup.icon->SetSprite(std::move(sprite));
}

void ItemButtonBehaviour::OnClick() {
    if (_setup.cost == Cost::Video) {
        GetObject().Get<RewardedButtonBehaviour>()->Watch(this, [this](bool watched) {
            if (watched) Pick();
        });
        return;
    }
    if (_setup.cost == Cost::Coins) PlayerData::AddCurrency(-_setup.coinPrice);
    Pick();
}

void ItemButtonBehaviour::Pick() {
    GetObject().GetInParents<ItemPickerElement>()->OnItemPicked(_guid);
}
