/*
 * Builds the two popups that present a pack of items. Both get their cards from BuildCards and
 * hand them to their popup component; one offers the pack for a video or lets the player lose it,
 * the other has a single button to claim it.
 */
#include "scenes/screens/PackScreens.h"

#include "game/meta/packs/BubbleItemPackPopup.h"
#include "game/meta/packs/ItemPackElement.h"
#include "game/meta/packs/ItemPackPopup.h"
#include "game/ui/RewardedButtonBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace {

// Both popups get this many card elements, whatever a pack holds.
constexpr int kCards = 4;

std::vector<Ref<ItemPackElement>> BuildCards(GameObject& body) {
    Shape& stage = Panels::Well(body, Place::Top({0, -390}, {860, 500}), Color::Hex(0xB79BFF), 48);
    Panels::Burst(stage, Place::Sized({500, 500}));
    // Four cards of 300 with three gaps of 18 would take 1254, more than the row's 830, so they
    // cannot stand here at full width.
    GameObject& row = Panels::FittedRow(stage, Place::Sized({830, 340}), 18);

    std::vector<Ref<ItemPackElement>> cards;
    for (int index = 0; index < kCards; ++index) {
        Shape& card = Panels::Card(row, Place::Sized({300, 330}), Skins::kCream);
        cards.emplace_back(
            card.GetObject().Add<ItemPackElement>({Labels::Icon(card, Place::Center({0, 8}, {270, 270}), "")}));
    }
    // Added after the cards, so that the twinkle follows them among the stage's children.
    Effects::AddToUi(stage.GetObject(), Effects::AutoPlay(Effects::Twinkle()), Place::Sized({0, 0}), 2);
    return cards;
}

}  // namespace

void BuildItemPackPopup(GameObject& screen) {
    // It opens over the level's result, whose title would show through just above its own.
    Panels::Backdrop(screen, {0, 0});
    // Without a close button, the player has to choose between the two buttons below.
    const auto dialog = Panels::Dialog(screen, {.title = "New Toys!", .size = {960, 1020}, .closable = false});
    const ButtonParts claim =
        Buttons::Video(dialog.body, "Accept", Place::Bottom({0, 250}, Buttons::kDialogSize), "Get them", Skins::kGreen);
    const ButtonParts loseIt =
        Buttons::Decline(dialog.body, "Decline", Place::Bottom({0, 100}, Buttons::kDeclineSize), "Lose it");

    // The cards are built here, after the buttons, and the rewarded behaviour shares its button
    // with the Claim subscription below.
    auto& popup = screen.Add<ItemPackPopup>({
        .itemPackElements = BuildCards(*dialog.body),
        .rewardedButtonBehaviour = screen.Add<RewardedButtonBehaviour>({.button = claim.button, .reason = "ItemPack"}),
    });
    claim.button->Clicked.Subscribe(&popup, &ItemPackPopup::Claim);
    loseIt.button->Clicked.Subscribe(&popup, &ItemPackPopup::OnLoseItButtonClicked);
}

void BuildBubbleItemPackPopup(GameObject& screen) {
    const auto dialog = Panels::Dialog(
        screen, {.title = "Bubble Prize!", .size = {960, 920}, .ribbon = Skins::kBlue, .closable = false});
    auto& popup = screen.Add<BubbleItemPackPopup>({.itemPackElements = BuildCards(*dialog.body)});
    // The only button on a dialog that cannot be closed, so claiming is the one way out it offers.
    Buttons::Main(dialog.body, "Continue", Place::Bottom({0, 150}, Buttons::kDialogSize), "Claim")
        .button->Clicked.Subscribe(&popup, &BubbleItemPackPopup::Claim);
}
