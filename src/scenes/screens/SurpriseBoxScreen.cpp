/*
 * Assembles the surprise box: a controller that holds the premium boards, and a popup with a grid
 * of chests, a row of keys and a best prize. BuildSurpriseBox adds the controller and registers
 * BuildPopup under the popup's content type. BuildPopup lays out the dialog and hands its pieces
 * to SurpriseBoxPopup, along with BuildChest, BuildPuff and BuildFlight as builders, so that the
 * popup can make chests and effects itself. Clicks on the two buttons go straight to the popup's
 * handlers.
 */
#include "scenes/screens/SurpriseBoxScreen.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/meta/surprise/SurpriseBoxController.h"
#include "game/meta/surprise/SurpriseBoxElement.h"
#include "game/meta/surprise/SurpriseBoxKeysElement.h"
#include "game/meta/surprise/SurpriseBoxPopup.h"
#include "scenes/hud/CoinHud.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"
#include "scenes/popit/PopItCatalogue.h"
#include "scenes/screens/Screens.h"

namespace {

// Three columns with gaps of 20 need 3 * 270 + 2 * 20 = 850 across, and three rows need 3 * 250 +
// 2 * 20 = 790 down, which is exactly the grid's area in BuildPopup. Change them together.
constexpr Vec2 kCellSize{270, 250};

// Both kinds of content, the coins and the board, are built into the same cell, and the closed
// face then fills it. Nothing is shown or hidden here: SurpriseBoxElement gets a handle to each
// layer.
void BuildChest(GameObject& cell) {
    cell.Add<RectTransform>(Place::Sized(kCellSize));
    Panels::Card(cell, Place::Fill(), Skins::kCream);

    GameObject& coins = Panels::Group(cell, "Coins");
    Labels::Icon(coins, Place::Center({0, 40}, {130, 130}), "coin");
    Text& amount = Labels::Title(coins, Place::Center({0, -56}, {230, 76}), "", 64, Skins::kGold);
    GameObject& board = Panels::Burst(cell, Place::Sized({240, 240}), Skins::kGold.top);

    const ButtonParts closed = Buttons::Blank(cell, "Chest", Place::Fill());
    Panels::Card(closed.face, Place::Fill(), Skins::kIce);
    // The gold card has a group of its own, so the element can switch the rewarded look as one
    // object.
    GameObject& rewardedCard = Panels::Group(closed.face, "Rewarded");
    Panels::Card(rewardedCard, Place::Fill(), Skins::kGold);
    // The wait before shaking is drawn anew for each chest, so a grid of them need not shake in
    // step.
    cell.Add<SurpriseBoxElement>({
        .button = closed.button,
        .chestImageContainer = closed.button->GetObject(),
        .chestImage = Labels::Icon(closed.face, Place::Center({0, 8}, {220, 220}), "rewards/toy-chest").GetTransform(),
        .rewardedBackground = rewardedCard,
        .adImage = Labels::Icon(closed.face, Place::TopRight({-40, -36}, {70, 70}), "video").GetObject(),
        .coinContainer = coins,
        .amountText = amount,
        .itemContainer = board,
        .thumbnailImage = Labels::Icon(board, Place::Center({0, 8}, {210, 210}), ""),
        .glowParticle = Effects::AddToUi(cell, Effects::Sparkle(), Place::Sized({0, 0}), 1.2f),
        .shakeWaitTime = static_cast<float>(Random::Range(0, 3)),
    });
}

void BuildPuff(GameObject& puff) {
    puff.Add<RectTransform>(Place::Sized({0, 0}));
    Effects::AddToUi(puff, Effects::AutoPlay(Effects::Puff()));
    // By the clock, since particles stand still once the popup has closed.
    Routines::After(puff, Wait::RealSeconds(2), [&puff] { puff.Destroy(); });
}

void BuildFlight(GameObject& flight) {
    flight.Add<RectTransform>(Place::Sized({0, 0}));
    CoinHud::AddFlight(flight, Place::Sized({0, 0}), 6);
}

SurpriseBoxKeysElement& BuildKeys(GameObject& body) {
    GameObject& row = Panels::Well(body, Place::Bottom({0, 180}, {620, 190}), Palette::kWell, 95).GetObject();
    SurpriseBoxKeysElement::Setup keys;
    // Each index gets a faint key and a full one in the same place, so the slot can still be seen
    // when its full key is hidden. The offset of 1 centres a row of three: x is -180, 0 and 180.
    for (int index = 0; index < SurpriseBoxKeysElement::kKeyCount; ++index) {
        const Anchoring place = Place::Center({(index - 1) * 180, 0}, {150, 150});
        keys.emptyKeys.emplace_back(Labels::Icon(row, place, "key", Palette::kInk.WithAlpha(0.22f)).GetObject());
        keys.keys.emplace_back(Labels::Icon(row, place, "key").GetObject());
    }
    return row.Add<SurpriseBoxKeysElement>(std::move(keys));
}

// Returns the icon inside the burst, so that the popup can put the prize's picture there.
Image& BuildBestPrize(GameObject& body) {
    Shape& stage = Panels::Well(body, Place::Top({0, -250}, {850, 240}), Color::Hex(0xB79BFF), 48);
    Labels::Title(stage, Place::Center({-150, 0}, {480, 110}), "Best prize", 84);
    return Labels::Icon(Panels::Burst(stage, Place::Center({250, 0}, {300, 300})), Place::Sized({220, 220}), "");
}

void BuildPopup(GameObject& screen) {
    const auto dialog =
        Panels::Dialog(screen, {.title = "Surprise!", .size = {940, 1510}, .position = {0, -70}, .closable = false});
    GameObject& body = *dialog.body;
    // This button and the key row are both 620 wide and overlap in height, so they share one strip
    // of the dialog. Moving one means checking the other.
    auto& video = RewardedButtons::Make(body, Place::Bottom({0, 215}, {620, 150}),
                                        {.text = "3 more keys", .reason = "SurpriseBoxKeys", .skin = Skins::kGreen});
    const ButtonParts decline =
        Buttons::Decline(body, "Decline", Place::Bottom({0, 82}, Buttons::kDeclineSize), "No thanks");

    // The initialisers run in the order written, so the key row, the grid and the best prize join
    // the body in that order, after the two buttons.
    auto& popup = screen.Add<SurpriseBoxPopup>({
        .keys = BuildKeys(body),
        .gridLayout = Panels::Grid(body, Place::Top({0, -795}, {850, 790}), 3, kCellSize, {20, 20}).GetTransform(),
        .chest = BuildChest,
        .bestPrizeImage = BuildBestPrize(body),
        .rewardedVideoButton = video,
        .noThanksButton = decline.button->GetObject(),
        .puffParticle = BuildPuff,
        .movingCoinAnimator = BuildFlight,
    });
    // The handlers need the popup's address, so they are connected once it exists.
    video.RewardedButton().Clicked.Subscribe(&popup, &SurpriseBoxPopup::OnRewardedButtonClick);
    decline.button->Clicked.Subscribe(&popup, &SurpriseBoxPopup::OnNoThanksButtonClicked);
}

}  // namespace

void BuildSurpriseBox(GameObject& root, bool debugKey) {
    SurpriseBoxController::Setup box{.debugKey = debugKey};
    for (const BoardTemplate& board : PopItCatalogue::PremiumBoards()) {
        box.premiumBoards.emplace_back(false, Assets::GetSprite(board.thumbnail), board);
    }
    root.AddChild("SurpriseBox").Add<SurpriseBoxController>(std::move(box));
    Screens::AddPopup(GameContentTypes::kSurpriseBoxPopup, BuildPopup);
    // Keeps the coin counter in view over the dimmed screen while this popup is up.
    Screens::LiftAboveDimming(CoinHud::Counter().GetObject(), {GameContentTypes::kSurpriseBoxPopup});
}
