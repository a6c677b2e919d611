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
#include "scenes/inventory/Tray.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"

namespace {

constexpr Color kRankColors[] = {Color::Hex(0xF0A070), Color::Hex(0xC9D3F2), Color::Hex(0xFFD21F),
                                 Color::Hex(0x6FE8FF)};

/// Shows an object elsewhere in the tree for as long as its own is shown.
class Companion : public Component {
public:
    explicit Companion(GameObject& companion) : _companion(companion) { companion.SetActive(false); }

private:
    void OnEnable() override { _companion->SetActive(true); }
    void OnDisable() override { _companion->SetActive(false); }

    Ref<GameObject> _companion;
};

Anchoring LockButtonPlace() {
    return Place::Bottom({0, 44}, {Tray::kCardSize.x - 28, 70});
}

/// The toy, which the finger can carry off its card or tap.
Image& AddToy(GameObject& card) {
    GameObject& handle = Panels::Group(card, "Toy");
    handle.Add<CardLift>({.drag = handle.Add<UIDragableComponent>(), .group = handle.Add<CanvasGroup>()});
    // On an object of its own, so that a drag does not end in a tap as well.
    GameObject& tapArea = Panels::Sheet(handle, kClear).GetObject();
    tapArea.SetName("Toy");
    tapArea.Add<UIClickableComponent>();
    return Labels::Icon(handle, Place::Center({0, 10}, Vec2(186)), "");
}

/// Lies exactly on the white card, whose shadow it leaves alone.
GameObject& AddGround(GameObject& card, const Skin& skin) {
    Shape& ground = Panels::Card(card, Place::Fill(), skin);
    ShapeStyle style = ground.Style();
    style.shadow = kClear;
    ground.SetStyle(style);
    return ground.GetObject();
}

/// What a lock shows: a sheet that keeps the finger off the toy, and the card's ground in the lock's colour.
GameObject& AddCover(GameObject& lock, GameObject& ground) {
    GameObject& cover = Panels::Sheet(lock, kClear).GetObject();
    cover.SetActive(false);
    cover.Add<Companion>(ground);
    return cover;
}

RewardedButtonBehaviour& AsVideoButton(const ButtonParts& parts) {
    parts.button->GetObject().SetActive(false);
    return RewardedButtons::Attach(*parts.button, "unlockItem");
}

void AddVideoLock(GameObject& card, GameObject& ground, GameObject& count) {
    GameObject& lock = Panels::Group(card, "VideoLock");
    GameObject& cover = AddCover(lock, ground);
    const ButtonParts plain = Buttons::Video(cover, "Watch", LockButtonPlace(), "Free");
    const ButtonParts counted = Buttons::Video(cover, "Watch", LockButtonPlace(), "0/1");
    lock.Add<RewardedPropUnlockBehaviour>({.card = {{cover, plain.button}, count},
                                           .rewardedButton = AsVideoButton(plain),
                                           .countableRewardedButton = AsVideoButton(counted),
                                           .countableRewardedText = counted.label});
}

void AddCoinLock(GameObject& card, GameObject& ground, GameObject& count) {
    GameObject& lock = Panels::Group(card, "CoinLock");
    GameObject& cover = AddCover(lock, ground);
    const ButtonParts buy = Buttons::Price(cover, "Buy", LockButtonPlace(), "0");
    lock.Add<CoinPropUnlockBehaviour>({.card = {{cover, buy.button}, count}, .priceText = buy.amount});
}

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
    GameObject& videoGround = AddGround(card, Skins::kIce);
    GameObject& coinGround = AddGround(card, Skins::kCream);
    Image& toy = AddToy(card);
    const Labels::Plated count = Labels::Badge(card, Place::BottomRight({-44, 36}, {92, 62}), "");

    auto& element = card.Add<PropSliderItemElement>({.itemSprite = toy, .countText = count.text});
    element.CountChanged.Subscribe(count.root, [badge = count.root] {
        if (!badge->IsActiveInHierarchy()) return;
        Tweens::Complete(badge->GetTransform());
        Tweens::PunchScale(badge->GetTransform(), 0.3f, {.strength = Vec3(0.3f), .vibrato = 5, .elasticity = 0.3f});
    });
    card.Add<StarsController>(
        {.starsParent = Panels::Row(card, Place::Top({0, -26}, {160, 44}), -4), .data = TierStars()});

    // A used-up free toy raises both locks, and only the coin lock shows a button: it must be in front.
    AddVideoLock(card, videoGround, *count.root);
    AddCoinLock(card, coinGround, *count.root);
}
