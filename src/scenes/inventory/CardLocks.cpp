#include "scenes/inventory/CardLocks.h"

#include "scenes/inventory/Tray.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"

namespace {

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

/// Lies exactly on the white card, whose shadow it leaves alone.
GameObject& AddGround(GameObject& card, const Skin& skin) {
    Shape& ground = Panels::Card(card, Place::Fill(), skin);
    ShapeStyle style = ground.Style();
    style.shadow = kClear;
    ground.SetStyle(style);
    return ground.GetObject();
}

GameObject& AddCover(GameObject& card, std::string name, GameObject& ground) {
    GameObject& cover = Panels::Group(card, std::move(name));
    cover.SetActive(false);
    cover.Add<Companion>(ground);
    return cover;
}

RewardedButtonBehaviour& AsVideoButton(const ButtonParts& parts) {
    parts.button->GetObject().SetActive(false);
    return RewardedButtons::Attach(*parts.button, "unlockItem");
}

}  // namespace

CardLocks::CardLocks(GameObject& card)
    : videoGround(AddGround(card, Skins::kIce)), coinGround(AddGround(card, Skins::kCream)) {}

void CardLocks::AddCovers(GameObject& card) {
    videoCover = AddCover(card, "VideoCover", *videoGround);
    video = AsVideoButton(Buttons::Video(videoCover, "Watch", LockButtonPlace(), "Free"));
    const ButtonParts counted = Buttons::Video(videoCover, "Watch", LockButtonPlace(), "0/1");
    countedVideo = AsVideoButton(counted);
    count = counted.label;

    // A used-up free toy raises both locks, and only the coin lock shows a button: it must be in front.
    coinCover = AddCover(card, "CoinCover", *coinGround);
    const ButtonParts priced = Buttons::Price(coinCover, "Buy", LockButtonPlace(), "0");
    buy = priced.button;
    price = priced.amount;
}
