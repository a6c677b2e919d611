/*
 * Builds the room's upgrade panel, the pet popup and the menu button that leads into the room.
 * Each upgrade card is a single button carrying a picture, a level badge and two pills, and its
 * zone component receives all of these parts. A finished sign shares the card's place and follows
 * the upgrade events. The room is entered and left through MetaGameButtonElement: the menu button
 * activates it, and PLAY deactivates it.
 */
#include "scenes/room/RoomScreens.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/meta/pets/PetPopup.h"
#include "game/meta/room/MetaGameButtonElement.h"
#include "game/meta/upgrades/UpgradeButtonsController.h"
#include "game/meta/upgrades/ZoneUpgradeButtons.h"
#include "game/ui/panels/MetaGamePanel.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"

namespace {

// The PLAY button is placed from this too, at 450 + 84 = 534 above the bottom, so it moves with
// the tray.
constexpr float kTrayHeight = 450;
// The cards stand 346 apart, which leaves a gap of 346 - 316 = 30 between neighbours.
constexpr Vec2 kCardSize{316, 276};
// Leaves 26 free on each side of a card, as (316 - 264) / 2 = 26. The finished sign's label uses
// the same size.
constexpr Vec2 kPillSize{264, 78};
constexpr Vec2 kBadgeSize{140, 56};

/// Looks like a button, but the press belongs to the card it lies on.
ButtonParts AddPill(UiParent card, const Buttons::Content& content) {
    const ButtonParts pill = Buttons::Make(card, "Pill", Place::Bottom({0, 62}, kPillSize), content);
    // With its image out of the raycasts, the pill lets a touch go on to the card.
    pill.button->GetObject().Get<Image>()->SetRaycastTarget(false);
    return pill;
}

/// Takes the place of a zone's button when there is nothing left to buy.
void AddFinishedSign(GameObject& screen, const Anchoring& place, const std::string& zone, const UpgradeButton& button) {
    GameObject& sign = Panels::Well(screen, place, Palette::kInk.WithAlpha(0.3f)).GetObject();
    Labels::Icon(sign, Place::Center({0, 36}, Vec2(140)), "star");
    Labels::Outlined(sign, Place::Bottom({0, 62}, kPillSize), zone + " MAX");
    // Nothing here calls refresh directly, so the sign keeps the state it was built with until one
    // of the events comes. The events are shared by the upgrade buttons of all zones, so a sign
    // checks its own button whichever zone raised them.
    const auto refresh = [&sign, &button] { sign.SetActive(!button.IsActive()); };
    UpgradeButton::UpgradeButtonInitialized().Subscribe(sign, refresh);
    UpgradeButton::UpgradeButtonPressed().Subscribe(sign, refresh);
}

// ZoneButton picks the component that runs the card, and has to derive from UpgradeButton to be
// returned as one.
template <class ZoneButton>
Ref<UpgradeButton> AddUpgradeCard(GameObject& screen, const std::string& zone, std::string_view picture, float x) {
    const Anchoring place = Place::Bottom({x, 266}, kCardSize);

    const ButtonParts card = Buttons::Blank(screen, "Upgrade" + zone, place);
    Shape& plate = Panels::Card(card.face, Place::Fill());
    Labels::Icon(card.face, Place::Top({-74, -90}, Vec2(138)), picture);
    Labels::Plain(card.face, Place::Top({68, -58}, {140, 50}), zone);
    const ShapeStyle badgeStyle = Skins::kPink.ButtonStyle(kBadgeSize.y);
    Shape& badge = Panels::Plate(card.face, Place::Top({68, -118}, kBadgeSize), badgeStyle);
    // Both pills take the same spot, so they overlap whenever both are active. Their objects go to
    // the zone component as separate containers, which lets it switch each one by itself.
    const ButtonParts price = AddPill(card.face, {.amount = "0"});
    const ButtonParts video = AddPill(card.face, {.icon = "video", .text = "Free", .skin = Skins::kBlue});

    // A copy of the plate's style with only the face changed, so the rest of the look stays the
    // same when the card turns grey.
    ShapeStyle greyPlate = plate.Style();
    greyPlate.face = Skins::kGrey.top;
    UpgradeButton& button = card.button->GetObject().Add<ZoneButton>({
        .button = card.button,
        .priceContainer = price.button->GetObject(),
        .rewardedContainer = video.button->GetObject(),
        .plate = {plate, plate.Style(), greyPlate},
        .levelBadge = {badge, badgeStyle, Skins::kGrey.ButtonStyle(kBadgeSize.y)},
        .upgradeLevelText = Labels::Outlined(badge, Place::Fill(6), "", TextSize::kSmall, Skins::kPink),
        .upgradePriceText = price.amount,
        .rewardedButtonBehaviour = RewardedButtons::Attach(*card.button, "RoomUpgrade", true),
    });
    AddFinishedSign(screen, place, zone, button);
    return button;
}

}  // namespace

void BuildMetaGamePanel(GameObject& screen, MetaGameButtonElement& door) {
    screen.Add<MetaGamePanel>();
    Labels::Outlined(screen, Place::Top({0, -86}, {420, 100}), "MY ROOM", TextSize::kHeading);
    Panels::Tray(screen, Place::BottomBar(kTrayHeight));
    // The braces evaluate from left to right, so the cards are created and listed in the order
    // they stand on the screen.
    screen.Add<UpgradeButtonsController>({{
        AddUpgradeCard<WallUpgradeButton>(screen, "Walls", "home/roller", -346),
        AddUpgradeCard<InteriorUpgradeButton>(screen, "Decor", "home/sofa", 0),
        AddUpgradeCard<GroundUpgradeButton>(screen, "Floor", "home/rug_flower", 346),
    }});

    const ButtonParts play = Buttons::Make(screen, "Continue", Place::Bottom({0, kTrayHeight + 84}, {460, 136}),
                                           {.icon = "arrow", .text = "PLAY"});
    // The panel is not closed from here: leaving goes through the door element, as entering does.
    play.button->Clicked.Subscribe(&door, &MetaGameButtonElement::Deactivate);
    // Swells to 1.06 in 0.6 seconds and returns in the next 0.6, so one beat lasts 1.2 seconds.
    Tweens::Scale(play.button->GetTransform(), 1.06f, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void BuildPetPopup(GameObject& screen) {
    const auto dialog = Panels::Dialog(screen, {.title = "New friend!", .size = {880, 1220}, .closable = false});
    Shape& well = Panels::Well(dialog.body, Place::Top({0, -440}, {740, 600}), Skins::kBlue.top);
    Panels::Burst(well, Place::Sized(Vec2(600)), kWhite.WithAlpha(0.8f));
    Image& thumbnail = Labels::Icon(well, Place::Sized(Vec2(560)), "");
    Effects::AddToUi(well.GetObject(), Effects::AutoPlay(Effects::Twinkle()), Place::Sized({0, 0}), 2);
    Labels::Paragraph(dialog.body, Place::Top({0, -815}, {760, 90}), "This pet wants to move in!");

    auto& video = RewardedButtons::Make(dialog.body, Place::Bottom({0, 255}, Buttons::kDialogSize),
                                        {.text = "Adopt", .reason = "Pet"});
    const auto decline =
        Buttons::Decline(dialog.body, "Decline", Place::Bottom({0, 100}, Buttons::kDeclineSize), "No thanks");
    auto& popup = screen.Add<PetPopup>({.petThumbnail = thumbnail, .rewardedButtonBehaviour = video});
    // Both answers need the popup, so they are wired once it exists. Adopt ends in Claim, the
    // refusal in Close(false).
    video.RewardedButton().Clicked.Subscribe(&popup, &PetPopup::Claim);
    decline.button->Clicked.Subscribe(&popup, [&popup] { popup.Close(false); });
}

GameObject& AddRoomButton(UiParent parent, const Anchoring& place) {
    const ButtonParts room = Buttons::Icon(parent, "Room", place, "home/house", Skins::kGold, "Room");
    // The element is looked up at each press, so it may be built after this button, but it has to
    // be in the scene by the time of the press.
    room.button->Clicked.Subscribe(room.button, [] { Scene::Find<MetaGameButtonElement>()->Activate(); });
    return room.button->GetObject();
}
