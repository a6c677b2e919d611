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

constexpr float kTrayHeight = 450;
constexpr Vec2 kCardSize{316, 276};
constexpr Vec2 kPillSize{264, 78};
constexpr Vec2 kBadgeSize{140, 56};

/// Looks like a button, but the press belongs to the card it lies on.
ButtonParts AddPill(UiParent card, const Buttons::Content& content) {
    const ButtonParts pill = Buttons::Make(card, "Pill", Place::Bottom({0, 62}, kPillSize), content);
    pill.button->GetObject().Get<Image>()->SetRaycastTarget(false);
    return pill;
}

template <class ZoneButton>
Ref<UpgradeButton> AddUpgradeCard(GameObject& screen, const std::string& zone, std::string_view picture, float x) {
    const Anchoring place = Place::Bottom({x, 266}, kCardSize);

    // What is left to see once the card has gone.
    Shape& done = Panels::Well(screen, place, Palette::kInk.WithAlpha(0.3f));
    Labels::Icon(done, Place::Center({0, 36}, Vec2(140)), "star");
    Labels::Outlined(done, Place::Bottom({0, 62}, kPillSize), zone + " MAX");

    const ButtonParts card = Buttons::Blank(screen, "Upgrade" + zone, place);
    Shape& plate = Panels::Card(card.face, Place::Fill());
    Labels::Icon(card.face, Place::Top({-68, -88}, Vec2(158)), picture);
    Labels::Plain(card.face, Place::Top({76, -58}, {140, 50}), zone);
    const ShapeStyle badgeStyle = Skins::kPink.ButtonStyle(kBadgeSize.y);
    Shape& badge = Panels::Plate(card.face, Place::Top({76, -118}, kBadgeSize), badgeStyle);
    const ButtonParts price = AddPill(card.face, {.amount = "0"});
    const ButtonParts video = AddPill(card.face, {.icon = "video", .text = "Free", .skin = Skins::kBlue});

    ShapeStyle greyPlate = plate.Style();
    greyPlate.face = Skins::kGrey.top;
    return card.button->GetObject().Add<ZoneButton>({
        .button = card.button,
        .priceContainer = price.button->GetObject(),
        .rewardedContainer = video.button->GetObject(),
        .plate = {plate, plate.Style(), greyPlate},
        .levelBadge = {badge, badgeStyle, Skins::kGrey.ButtonStyle(kBadgeSize.y)},
        .upgradeLevelText = Labels::Outlined(badge, Place::Fill(6), "", TextSize::kSmall, Skins::kPink),
        .upgradePriceText = price.amount,
        .rewardedButtonBehaviour = RewardedButtons::Attach(*card.button, "RoomUpgrade", true),
    });
}

}  // namespace

void BuildMetaGamePanel(GameObject& screen, MetaGameButtonElement& door) {
    screen.Add<MetaGamePanel>();
    Labels::Outlined(screen, Place::Top({0, -86}, {420, 100}), "MY ROOM", TextSize::kHeading);
    Panels::Tray(screen, Place::BottomBar(kTrayHeight));
    screen.Add<UpgradeButtonsController>({{
        AddUpgradeCard<WallUpgradeButton>(screen, "Walls", "home/roller", -346),
        AddUpgradeCard<InteriorUpgradeButton>(screen, "Decor", "home/sofa", 0),
        AddUpgradeCard<GroundUpgradeButton>(screen, "Floor", "home/rug_flower", 346),
    }});

    const ButtonParts play = Buttons::Make(screen, "Continue", Place::Bottom({0, kTrayHeight + 100}, {520, 150}),
                                           {.icon = "arrow", .text = "PLAY"});
    play.button->Clicked.Subscribe(&door, &MetaGameButtonElement::Deactivate);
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
    video.RewardedButton().Clicked.Subscribe(&popup, &PetPopup::Claim);
    decline.button->Clicked.Subscribe(&popup, &PetPopup::Decline);
}

GameObject& AddRoomButton(UiParent parent, const Anchoring& place) {
    const ButtonParts room = Buttons::Icon(parent, "Room", place, "home/house", Skins::kGold, "Room");
    room.button->Clicked.Subscribe(room.button, [] { Scene::Find<MetaGameButtonElement>()->Activate(); });
    return room.button->GetObject();
}
