/*
 * Builds the screen shown at a level's end: a header for victory and one for defeat, the card with
 * the earned coins, the gauge that multiplies them, and the chest. BuildGameOverPanel makes the
 * parts and hands them to GameOverPanel, then adds LevelEndCard, which listens to the panel and
 * the gauge and reshapes the card at each step. Card and gauge have canvases of their own, so
 * their sorting orders decide which covers the other and the flying coins.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/KiloFormatter.h"
#include "game/meta/levelend/GameOverPanel.h"
#include "game/meta/levelend/MultiplyElement.h"
#include "game/ui/RewardedButtonBehaviour.h"
#include "scenes/hud/CoinHud.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ToyParade.h"
#include "scenes/screens/MainPanels.h"
#include "scenes/screens/Screens.h"

namespace {

constexpr Vec2 kParadeCenter{0, 290};
constexpr Vec2 kCardCenter{0, -235};
constexpr Vec2 kCardSize{924, 500};
// -235 + 500 / 2 = 15. The card hangs from this height, and the coins set off from it.
constexpr float kCardTop = kCardCenter.y + kCardSize.y / 2;
constexpr float kFoldedCardHeight = 300;  ///< Room for the caption and the amount alone.
constexpr Vec2 kRibbonSize{1040, 270};
// The card has a layer of its own, which a claim lifts over the flying coins: they burst from behind its top edge,
// and the amount stays in sight as it counts down.
constexpr int kCardLayer = CanvasOrder::kPanels;
// One above the card's usual order, so the gauge shows over it at 101 against 100.
constexpr int kAboveTheCard = kCardLayer + 1;
// 280 + 1 = 281, which also puts the card over the gauge but leaves it under the overlays at 300.
constexpr int kCardLayerWhileClaiming = CanvasOrder::kFlyingCoins + 1;

/// The gauge counts in zones of 104; it is drawn this much larger.
constexpr float kGaugeScale = 1.58f;

// The root is what the panel takes as the container of one outcome; the toys are what its element
// targets place and show.
struct Header {
    Ref<GameObject> root;
    Ref<RectTransform> toys;
};

Header BuildVictory(GameObject& screen) {
    GameObject& victory = Panels::Group(screen, "Victory");
    Panels::Backdrop(victory, kParadeCenter);
    GameObject& toys = AddToyParade(victory, kParadeCenter, "toys/rainbow", "toys/duck", "toys/avocado");
    Labels::RibbonTitle(victory, Place::Top({0, -290}, kRibbonSize), "Victory!");
    return {victory, toys.Get<RectTransform>()};
}

// Stands at the same centre as the victory header, so the two would overlap if both were active.
Header BuildDefeat(GameObject& screen) {
    GameObject& defeat = Panels::Group(screen, "Defeat");
    Panels::Backdrop(defeat, kParadeCenter, {Color::Hex(0x3F7BE8), Color::Hex(0x7FD8F0)});
    GameObject& toys = AddToyParade(defeat, kParadeCenter, "toys/apple", "toys/octopus", "toys/starspinner");
    Labels::RibbonTitle(defeat, Place::Top({0, -290}, kRibbonSize), "Try Again", Skins::kPurple);
    return {defeat, toys.Get<RectTransform>()};
}

ChestElement BuildChest(GameObject& screen) {
    GameObject& chest = Panels::Group(screen, "Chest", Place::Center(kParadeCenter, {480, 480}));
    Labels::Icon(chest, Place::Fill(), "rewards/toy-chest");
    // The same picture again, tinted dark and laid over the first. Its radial fill limits it to a
    // sector, so a smaller fill amount uncovers more of the bright chest.
    Image& unearned = Labels::Icon(chest, Place::Fill(), "rewards/toy-chest", Palette::kInk.WithAlpha(0.75f));
    unearned.SetFill({.method = FillMethod::Radial});
    return {chest, unearned, Labels::Title(chest, Place::Bottom({0, 40}, {400, 130}), "", TextSize::kReward)};
}

/// Gives the label of the middle zone.
Text& BuildZones(GameObject& bar) {
    struct Zone {
        const char* label;
        Skin skin;
    };
    // The middle zone has no fixed label, as its text is handed back for the gauge to fill in.
    const Zone zones[] = {
        {"x2", Skins::kBlue}, {"x3", Skins::kGreen}, {"", Skins::kGold}, {"x4", Skins::kGreen}, {"x2", Skins::kBlue}};
    constexpr int kCount = std::size(zones);
    // 104 * 1.58 = 164.32, and five zones make 821.6, the same as the bar's width of 520 * 1.58.
    constexpr float kWidth = 104 * kGaugeScale;

    std::vector<Text*> labels;
    for (int index = 0; index < kCount; ++index) {
        // Every zone is a slice of the same pill, so the ends are round and the seams straight.
        ShapeStyle style = zones[index].skin.ButtonStyle(116);
        // Half the height of 116, which makes the ends of the pill full half circles.
        style.radius = 58;
        style.outline = Palette::kInk;
        style.shadow = kClear;
        // Each slice starts where the one before it ends: index 1 has start 0.2 and amount 0.4,
        // the last 0.8 and 1. The 1.0f keeps the division from being done in integers, where 1 / 5
        // is 0.
        Panels::Plate(bar, Place::Fill(), style)
            .SetFill({.amount = (index + 1.0f) / kCount, .start = 1.0f * index / kCount});
    }
    // A second loop, so that seams and labels are added after all the plates. A seam straddles two
    // zones, and the plate of the later one would otherwise come after it.
    for (int index = 0; index < kCount; ++index) {
        // Integer division makes the middle index 2, so x runs from -328.64 at index 0 through 0
        // to 328.64 at index 4.
        const float x = (index - kCount / 2) * kWidth;
        // Each zone but the first draws the seam on its left edge, so five zones get four seams.
        // For index 1 it lies at -164.32 - 82.16 = -246.48.
        if (index > 0) Panels::Plate(bar, Place::Center({x - kWidth / 2, 0}, {5, 114}), {.face = Palette::kInk});
        labels.push_back(&Labels::Outlined(bar, Place::Center({x, 6}, {kWidth - 20, 90}), zones[index].label,
                                           index == kCount / 2 ? 72 : 56, zones[index].skin));
    }
    return *labels[kCount / 2];
}

MultiplyElement& BuildGauge(GameObject& screen) {
    GameObject& gauge = Panels::Group(screen, "Multiply");
    gauge.Add<Canvas>({.sortingOrder = kAboveTheCard});
    GameObject& bar =
        Panels::Group(gauge, "Zones", Place::Center(kCardCenter + Vec2(0, -80), {520 * kGaugeScale, 116}));
    Text& maxReward = BuildZones(bar);

    GameObject& track = Panels::Group(bar, "Track", Place::Center({0, -88}, {520, 60}));
    // The track keeps its unscaled width of 520, five zones of 104, and is enlarged as a whole.
    // The arrow can therefore move in the gauge's own units and still line up with the drawn
    // zones.
    track.GetTransform().SetLocalScale(kGaugeScale);
    Image& arrow = Labels::Icon(track, Place::Sized({64, 64}), "gauge-arrow");

    const ButtonParts claim = Buttons::Make(gauge, "Accept", Place::Bottom({0, 340}, Buttons::kMainSize),
                                            {.icon = "video", .text = "Claim", .amount = "0"});
    const ButtonParts decline =
        Buttons::Decline(gauge, "Decline", Place::Bottom({0, 178}, Buttons::kDeclineSize), "No thanks", Palette::kInk);
    // The members are evaluated in the order written, so the clear sheet of the input blocker is
    // added after both buttons. The claim button serves twice: as the multiply button and as the
    // button of the rewarded behaviour.
    return gauge.Add<MultiplyElement>({
        .multiplyButton = claim.button,
        .noThanksButton = decline.button,
        .rewardedButton = gauge.Add<RewardedButtonBehaviour>({.button = claim.button, .reason = "MultiplyCoins"}),
        .inputBlocker = Panels::Sheet(gauge, kClear).GetObject(),
        .background = bar,
        .gauge = arrow.GetObject().Get<RectTransform>(),
        .easeType = Ease::InOutSine,
        .maxRewardText = maxReward,
        .offerText = claim.amount,
    });
}

/// Fits the card to each step of the level's end, so that it never stands bare nor reads as nothing earned: it folds
/// up once the gauge has gone, says what is being collected while the amount counts down and the coins fly to the
/// counter, and empties away once they have all landed.
class LevelEndCard : public Component {
public:
    struct Setup {
        Ref<RectTransform> card;  ///< Its pivot is its top edge, which stays put.
        // The card's own canvas, raised by Collect and put back by Reset.
        Ref<Canvas> layer;
        // Taken to 0 by Empty and back to 1 by Reset.
        Ref<CanvasGroup> fade;
        Ref<Text> caption;
        // Raises Opening, ClaimStarted and CoinsLanded.
        Ref<GameOverPanel> panel;
        // Raises Closed, the signal to fold.
        Ref<MultiplyElement> gauge;
    };

    explicit LevelEndCard(Setup setup) : _setup(std::move(setup)) {}

private:
    // Shared by all the card's tweens, so the fade and the shrinking in Empty end together.
    static constexpr float kSeconds = 0.3f;

    // The class keeps no record of the current step; each event acts directly on the widgets.
    // Opening has to come before the next round, since only Reset undoes what the other three
    // leave behind.
    void OnAttached() override {
        _setup.panel->Opening.Subscribe(this, &LevelEndCard::Reset);
        _setup.gauge->Closed.Subscribe(this, &LevelEndCard::Fold);
        _setup.panel->ClaimStarted.Subscribe(this, &LevelEndCard::Collect);
        _setup.panel->CoinsLanded.Subscribe(this, &LevelEndCard::Empty);
    }

    void Reset() {
        RectTransform& card = *_setup.card;
        // Resize, Scale and Fade run on three different targets, so each is stopped separately. A
        // tween still running would go on overwriting the values set below.
        Tweens::Kill(card);
        Tweens::Kill(card.GetTransform());
        Tweens::Kill(*_setup.fade);
        // Empty leaves the object inactive once its fade is done.
        card.GetObject().SetActive(true);
        card.SetSizeDelta(kCardSize);
        card.GetTransform().SetLocalScale(1);
        _setup.fade->SetAlpha(1);
        _setup.layer->SetSortingOrder(kCardLayer);
        _setup.caption->SetText("You earned");
    }

    // The height goes from 500 to 300. With the pivot at the top, the lower edge rises by 200
    // while the caption and amount stay where they are.
    void Fold() {
        UiTweens::Resize(*_setup.card, {kCardSize.x, kFoldedCardHeight}, kSeconds)
            .SetEase(Ease::OutCubic)
            .SetUnscaled();
    }

    void Collect(int coins) {
        _setup.layer->SetSortingOrder(kCardLayerWhileClaiming);
        // With nothing to collect the caption stays as it was, though the card is still lifted.
        if (coins > 0) _setup.caption->SetText("Collecting " + KiloFormatter::KiloFormat(coins));
    }

    void Empty() {
        // The object is switched off only when the fade completes, or the fade would never be
        // seen.
        UiTweens::Fade(*_setup.fade, 0, kSeconds).SetUnscaled().OnComplete(this, [this] {
            _setup.card->GetObject().SetActive(false);
        });
        // InBack first pulls the other way, so the card swells a little before it shrinks to 0.9.
        Tweens::Scale(_setup.card->GetTransform(), 0.9f, kSeconds).SetEase(Ease::InBack).SetUnscaled();
    }

    Setup _setup;
};

}  // namespace

void BuildGameOverPanel(GameObject& screen) {
    const Header victory = BuildVictory(screen);
    const Header defeat = BuildDefeat(screen);
    // Both sets of targets keep the toys at the same centre and differ only in whether they are
    // shown.
    const auto showToys = [&](bool shown) {
        return GameOverPanelElementTargets{{{victory.toys, kParadeCenter, shown}, {defeat.toys, kParadeCenter, shown}}};
    };

    // With its pivot on the top edge at 15, the card reaches down to -485, which puts its middle
    // at kCardCenter.
    const Shape& card = Panels::Plate(screen, {.pivot = {0.5f, 1}, .position = {0, kCardTop}, .size = kCardSize});
    Text& caption =
        Labels::Plain(card, Place::Top({0, -66}, {800, 60}), "You earned", TextSize::kBody, Palette::kSoftInk);
    const Labels::Coins earned = Labels::CoinAmount(card, Place::Top({0, -175}, {760, 136}), "0");

    MultiplyElement& gauge = BuildGauge(screen);
    auto& panel = screen.Add<GameOverPanel>({
        .victoryContainer = victory.root,
        .defeatContainer = defeat.root,
        .scoreText = earned.amount,
        .movingCoin = CoinHud::AddFlight(screen, Place::Center({0, kCardTop}, {0, 0})),
        .multiplyElement = gauge,
        .screenBlocker = Panels::Sheet(screen, kClear).GetObject(),
        .defaultElementTarget = showToys(false),
        .victory2ElementTarget = showToys(true),
        .chest = BuildChest(screen),
    });
    GameObject& cardObject = card.GetObject();
    // Comes last, as it needs the finished panel and gauge. The group blocks no raycasts, so the
    // card does not take touches from what lies below, even while it is lifted.
    screen.Add<LevelEndCard>({cardObject.Get<RectTransform>(), cardObject.Add<Canvas>({.sortingOrder = kCardLayer}),
                              cardObject.Add<CanvasGroup>({.blocksRaycasts = false}), caption, panel, gauge});
}
