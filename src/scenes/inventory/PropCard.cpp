/*
 * Builds one card of the tray, which `ItemPanelController` receives as a template. Children are
 * added from back to front: the card's face, the grounds of the locks, the toy, the count badge,
 * the stars, and last the covers of the locks. Text and pictures start empty, and the behaviours
 * added along the way get references to them so that they can fill them in.
 */
#include "scenes/inventory/PropCard.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/UIClickableComponent.h"
#include "game/foundation/UIDragableComponent.h"
#include "game/meta/unlocks/CoinPropUnlockBehaviour.h"
#include "game/meta/unlocks/RewardedPropUnlockBehaviour.h"
#include "game/props/slider/PropSliderItemElement.h"
#include "game/props/slider/StarsController.h"
#include "scenes/inventory/CardLift.h"
#include "scenes/inventory/CardLocks.h"
#include "scenes/inventory/Tray.h"
#include "scenes/kit/Kit.h"

namespace {

// Indexed by the numeric value of `ItemRank`, from 0 to 3: a rank added or moved in that enum
// needs the same change here.
constexpr Color kRankColors[] = {Color::Hex(0xF0A070), Color::Hex(0xC9D3F2), Color::Hex(0xFFD21F),
                                 Color::Hex(0x6FE8FF)};

/// The toy, which the finger can carry off its card or tap.
Image& AddToy(GameObject& card) {
    // Both the tap area and the picture are children of this handle, so whatever moves or fades
    // the handle takes them along.
    GameObject& handle = Panels::Group(card, "Toy");
    handle.Add<CardLift>({.drag = handle.Add<UIDragableComponent>(), .group = handle.Add<CanvasGroup>()});
    // On an object of its own, so that a drag does not end in a tap as well.
    GameObject& tapArea = Panels::Sheet(handle, kClear).GetObject();
    tapArea.SetName("Toy");
    tapArea.Add<UIClickableComponent>();
    return Labels::Icon(handle, Place::Center({0, 10}, Vec2(186)), "");
}

// Needs `AddCovers` to have run, because it reads the covers, buttons and texts made there. Both
// locks also get the count badge.
void AddLocks(GameObject& card, const CardLocks& locks, GameObject& count) {
    // The sheets keep the finger off the toy.
    for (const auto& cover : {locks.videoCover, locks.coinCover}) cover->Add<Image>({.color = kClear});
    // A lock that does not apply switches its own object off.
    Panels::Group(card, "VideoLock")
        .Add<RewardedPropUnlockBehaviour>({.card = {{locks.videoCover, locks.video->RewardedButton()}, count},
                                           .rewardedButton = locks.video,
                                           .countableRewardedButton = locks.countedVideo,
                                           .countableRewardedText = locks.count});
    // Apart from the video lock, so that one lock switching itself off leaves the other alone.
    Panels::Group(card, "CoinLock")
        .Add<CoinPropUnlockBehaviour>({.card = {{locks.coinCover, locks.buy}, count}, .priceText = locks.price});
}

// Maps a rank to a function that builds its star. The colour is captured by value, because the
// loop's variable is gone by the time a star is built.
TierStarsData TierStars() {
    TierStarsData stars;
    for (int rank = 0; const Color color : kRankColors) {
        stars.StarData.Add(static_cast<ItemRank>(rank++), [color](GameObject& star) {
            star.Add<RectTransform>(Place::Sized(Vec2(44)));
            Labels::Icon(star, Place::Fill(), "rank-star", color);
        });
    }
    return stars;
}

}  // namespace

void BuildPropCard(GameObject& card) {
    card.Add<RectTransform>(Place::Sized(Tray::kCardSize));
    Panels::Card(card, Place::Fill());
    CardLocks locks(card);
    Image& toy = AddToy(card);
    const Labels::Plated count = Labels::Badge(card, Place::BottomRight({-44, 36}, {92, 62}), "");

    auto& element = card.Add<PropSliderItemElement>({.itemSprite = toy, .countText = count.text});
    // Gives the badge a short punch when the count changes.
    element.CountChanged.Subscribe(count.root, [badge = count.root] {
        // A hidden badge is left alone.
        if (!badge->IsActiveInHierarchy()) return;
        // Brings a punch still under way to its end first; otherwise a quick second change would
        // start from a swollen scale and the badge could settle at the wrong size.
        Tweens::Complete(badge->GetTransform());
        Tweens::PunchScale(badge->GetTransform(), 0.3f, {.strength = Vec3(0.3f), .vibrato = 5, .elasticity = 0.3f});
    });
    card.Add<StarsController>(
        {.starsParent = Panels::Row(card, Place::Top({0, -26}, {160, 44}), -4), .data = TierStars()});

    // Added after toy, badge and stars, so that the covers lie over them and take the finger
    // first.
    locks.AddCovers(card);
    AddLocks(card, locks, *count.root);
}
