/*
 * Builds the hidden dialog with its three cards: one free, one for coins, one for a video.
 * AddChoice makes each card and gives it an ItemButtonBehaviour, and BuildItemPicker hands the
 * three to the ItemPickerElement it returns.
 */
#include "scenes/dice/ItemPickerView.h"

#include "game/minigames/dice/ItemButtonBehaviour.h"
#include "game/minigames/dice/ItemPickerElement.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"

namespace {

using Cost = ItemButtonBehaviour::Cost;

constexpr int kCoinPrice = 100;

// The icon starts without a picture and is passed to the behaviour along with the tag's amount
// text. Only a video card also gets the rewarded button, attached to the card's own button.
ItemButtonBehaviour& AddChoice(GameObject& row, std::string name, Cost cost, const Skin& card,
                               const Buttons::Content& tag) {
    const ButtonParts choice = Buttons::Blank(row, std::move(name), Place::Sized({284, 380}));
    Panels::Card(choice.face, Place::Fill(), card);
    Image& icon = Labels::Icon(choice.face, Place::Top({0, -140}, {240, 240}), "");
    const ButtonParts label = Buttons::Make(choice.face, "Tag", Place::Bottom({0, 72}, {240, 88}), tag);
    // Only for show: the whole card is the button.
    label.button->DestroyComponent();
    // Must use the card's button, since the tag's was destroyed just above.
    if (cost == Cost::Video) RewardedButtons::Attach(*choice.button, "DiceItemPicker");
    return choice.button->GetObject().Add<ItemButtonBehaviour>(
        {.cost = cost, .icon = icon, .coinPrice = kCoinPrice, .coinText = label.amount});
}

}  // namespace

ItemPickerElement& BuildItemPicker(GameObject& panel) {
    GameObject& picker = Panels::Group(panel, "Item picker");
    picker.SetActive(false);
    const auto dialog =
        Panels::Dialog(picker, {.title = "PICK A TOY", .size = {990, 660}, .position = {0, -330}, .closable = false});
    Labels::Plain(dialog.body, Place::Top({0, -160}, {860, 60}), "Which one shall your rival put up?");
    // Three cards of 284 and two gaps of 24 take 900 of the 920 units, so a wider card needs a
    // wider row.
    GameObject& row = Panels::Row(dialog.body, Place::Bottom({0, 250}, {920, 380}), 24);
    return picker.Add<ItemPickerElement>(
        {{AddChoice(row, "PickFree", Cost::Free, Skins::kWhite, {.text = "Pick", .skin = Skins::kPurple}),
          AddChoice(row, "PickForCoins", Cost::Coins, Skins::kCream, {.amount = ""}),
          AddChoice(row, "PickForVideo", Cost::Video, Skins::kIce,
                    {.icon = "video", .text = "Free", .skin = Skins::kBlue})}});
}
