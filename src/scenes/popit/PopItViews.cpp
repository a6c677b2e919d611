/*
 * Builds the interface of the pop-it levels: the progress bar, the round timer, the layer for
 * flying coins and the premium board's popup. Each builder lays out its widgets first and then
 * adds the game component that drives them, passing it references to the parts it has to change.
 * Three of them return that component for the caller to connect, while the popup's stays on its
 * screen.
 */
#include "scenes/popit/PopItViews.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/popit/PopItProgress.h"
#include "game/minigames/popit/PremiumPopItPopup.h"
#include "game/minigames/popit/mega/MegaPopItMovingCoin.h"
#include "game/minigames/popit/mega/MegaPopItMovingCoinAnimator.h"
#include "game/minigames/popit/mega/MegaPopItTimer.h"
#include "game/ui/hud/CurrencyElement.h"
#include "scenes/hud/CoinHud.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"
#include "scenes/screens/Screens.h"

namespace {

// Far more than half the width of the timer's discs, so their corners round off into full circles.
constexpr float kRound = 1000;

void BuildFlyingCoin(GameObject& root) {
    // Starts at nothing and reaches full size after 0.08 + 0.25 = 0.33 seconds, with OutBack
    // carrying it slightly past that size on the way.
    Transform& picture = Labels::Icon(root, Place::Sized(Vec2(84)), "coin").GetTransform().SetLocalScale(0);
    // It swells late, so that the bubble is seen to pop first.
    Tweens::Scale(picture, 1.0f, 0.25f).SetDelay(0.08f).SetEase(Ease::OutBack);
    root.Add<MegaPopItMovingCoin>({.startOffsetMultiplier = 130, .targetOffsetMultiplier = 12});
}

}  // namespace

PopItProgress& PopItViews::BuildProgress(GameObject& panel) {
    GameObject& holder = Panels::Group(panel, "Pop progress");
    const Controls::BarParts bar = Controls::ProgressBar(holder, Place::Top({0, -215}, {620, 84}), Skins::kPink);
    Text& percentage = Labels::Outlined(bar.root, Place::Sized({300, 70}), "", 52);
    Labels::Icon(bar.root, Place::Right({-14, 4}, Vec2(124)), "star");
    // Just the bar is hidden. The component goes on the holder, which stays active, and gets the
    // bar as a part it can show.
    bar.root->SetActive(false);
    return holder.Add<PopItProgress>({.fill = bar.fill, .bar = bar.root, .percentage = percentage});
}

MegaPopItTimer& PopItViews::BuildTimer(GameObject& panel) {
    GameObject& timer = Panels::Group(panel, "Mega timer", Place::Top({0, -190}, Vec2(230)));
    const auto addDisc = [&](float margin, const ShapeStyle& style, Fill fill = {}) -> Shape& {
        return Panels::Group(timer, "Disc", Place::Fill(margin))
            .Add<Shape>({.style = style, .fill = fill, .raycastTarget = false});
    };
    Panels::Group(timer, "Knob", Place::Top({0, 10}, {76, 48}))
        .Add<Shape>({.style = Skins::kGold.PanelStyle(18, 8), .raycastTarget = false});
    // The order matters, as later discs cover earlier ones. In the 230 wide timer, margins of 18
    // and 46 give discs 194 and 138 wide, so the last white disc leaves a ring of the well and of
    // the radial fill that is (194 - 138) / 2 = 28 wide. The seconds come last, to lie on top.
    addDisc(0, Skins::kWhite.PanelStyle(kRound, 0));
    addDisc(18, {.radius = kRound, .face = {Palette::kWell, Palette::kWell}});
    Shape& fill =
        addDisc(18, {.radius = kRound, .face = {Skins::kPink.top, Skins::kPink.bottom}}, {FillMethod::Radial});
    addDisc(46, {.radius = kRound, .face = {kWhite, kWhite}});
    Text& seconds = Labels::Plain(timer, Place::Sized({130, 110}), "", 88);
    // Unlike the progress bar, this hides the very object that carries the component, so it is
    // that object which has to be activated.
    timer.SetActive(false);
    return timer.Add<MegaPopItTimer>({.timerText = seconds, .fill = fill});
}

MegaPopItMovingCoinAnimator& PopItViews::BuildCoinFlights(GameObject& panel) {
    GameObject& coins = Canvas::Create(panel, "Mega coins", CanvasOrder::kFlyingCoins).GetObject();
    // The coin is passed as a recipe, to be built when one is needed. The target is looked up
    // right here, so the coin counter must exist before this is called.
    return coins.Add<MegaPopItMovingCoinAnimator>(
        {.coin = BuildFlyingCoin, .target = CoinHud::Counter().CoinTarget(), .coinParent = coins.GetTransform()});
}

void PopItViews::BuildPremiumPopup(GameObject& screen) {
    const auto dialog = Panels::Dialog(screen, {.title = "Premium Pop It", .size = {920, 1320}, .closable = false});
    Shape& well = Panels::Well(dialog.body, Place::Top({0, -490}, {780, 700}), Palette::kTrayTop);
    Panels::Burst(well, Place::Sized(Vec2(700)));
    // Added after the burst and before the twinkle, so that it is drawn between them.
    Image& thumbnail = Labels::Icon(well, Place::Sized(Vec2(640)), "");
    Effects::AddToUi(well.GetObject(), Effects::AutoPlay(Effects::Twinkle()), Place::Sized({0, 0}), 2);
    Labels::Paragraph(dialog.body, Place::Top({0, -915}, {780, 90}), "Play this level on a special board!");

    auto& video = RewardedButtons::Make(dialog.body, Place::Bottom({0, 255}, Buttons::kDialogSize),
                                        {.text = "Get it", .reason = "premiumPopIt"});
    // With the dialog not closable, this is the way out for a player who does not want the video.
    const auto decline =
        Buttons::Decline(dialog.body, "Decline", Place::Bottom({0, 100}, Buttons::kDeclineSize), "No thanks");
    screen.Add<PremiumPopItPopup>({.thumbnail = thumbnail, .rewardedButton = video, .declineButton = decline.button});
}
