/*
 * Builds the interface of the fidget sandbox: a panel with a back button and two alternative
 * layouts, a popup for claiming coins, and the button that opens it all from the menu. Build only
 * registers the two screens, and their contents are made by the functions given to Screens. Each
 * layout has three tabs, each tab a page, and each page a scrolling row of cards that BuildCard
 * fills one at a time. The way in and the way back both go through TryFidgetsContainerController,
 * which they look up in the scene.
 */
#include "scenes/tryfidgets/FidgetScreens.h"

#include "game/data/GameContentTypes.h"
#include "game/tryfidgets/TryFidgetsButtonElement.h"
#include "game/tryfidgets/TryFidgetsContainerController.h"
#include "game/tryfidgets/panel/TryFidgetClaimPopup.h"
#include "game/tryfidgets/panel/TryFidgetProgressBarBehaviour.h"
#include "game/tryfidgets/panel/TryFidgetsCoinUnlockBehaviour.h"
#include "game/tryfidgets/panel/TryFidgetsPanel.h"
#include "game/tryfidgets/panel/TryFidgetsRewardedUnlockBehaviour.h"
#include "game/tryfidgets/panel/TryFidgetsTabControlElement.h"
#include "scenes/hud/CoinHud.h"
#include "scenes/inventory/CardLocks.h"
#include "scenes/inventory/CardRow.h"
#include "scenes/inventory/Tray.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

namespace {

constexpr Vec2 kTabSize{340, 76};
// The tab's width of 340 plus a gap of 12.
constexpr float kTabStep = 352;

// Turns a button into a switch for the sandbox; the caller chooses the direction by the handler it
// subscribes to Clicked. The search includes inactive objects because the container is switched
// off when the stage is built, and it has to exist by the time this runs.
TryFidgetsButtonElement& AddModeSwitch(const ButtonParts& parts) {
    const auto container = Scene::Find<TryFidgetsContainerController>(Search::IncludeInactive);
    return parts.button->GetObject().Add<TryFidgetsButtonElement>(container);
}

// Passed to the item controller as the recipe for one card. It is given a bare object, so it adds
// the RectTransform itself before anything is laid out inside.
void BuildCard(GameObject& card) {
    card.Add<RectTransform>(Place::Sized(Tray::kCardSize));
    const ButtonParts pick = Buttons::Blank(card, "Fidget", Place::Fill(4));
    Panels::Card(pick.face, Place::Fill());
    // The locks are made in two steps: they attach to the face here, and their covers are added
    // only after the icon, so that they come on top of it.
    CardLocks locks(*pick.face);
    card.Add<TryFidgetItemElement>({.itemIcon = Labels::Icon(pick.face, Place::Center({0, 8}, Vec2(190)), "")});
    auto& element = card.Add<TryFidgetItemElementBehaviour>();
    pick.button->Clicked.Subscribe(&element, &TryFidgetItemElementBehaviour::OnAttachedButtonClick);

    locks.AddCovers(card);
    // A card is given both ways of unlocking, by video and by coins, each with its own cover and
    // button. Which one applies depends on the item and is not decided here.
    card.Add<TryFidgetsRewardedUnlockBehaviour>({.lock = {locks.videoCover, locks.video->RewardedButton()},
                                                 .rewardedButton = locks.video,
                                                 .countableRewardedButton = locks.countedVideo,
                                                 .countableRewardedText = locks.count});
    card.Add<TryFidgetsCoinUnlockBehaviour>({.lock = {locks.coinCover, locks.buy}, .priceText = locks.price});
}

RectTransform& AddSelectionOutline(GameObject& page) {
    GameObject& outline = Panels::Group(page, "Selection", Place::Fill(-6));
    // The outline must not take part in raycasts, or it would swallow taps meant for the card it
    // surrounds.
    outline.Add<Shape>(
        {.style = {.radius = 46, .face = {Skins::kGold.top, Skins::kGold.bottom}}, .raycastTarget = false});
    outline.SetActive(false);
    return *outline.Get<RectTransform>();
}

TryFidgetProgressBarBehaviour& AddRewardBar(GameObject& page) {
    const Controls::BarParts bar = Controls::ProgressBar(page, Place::Top({0, -215}, {620, 84}), Skins::kGold);
    Text& percent = Labels::Outlined(bar.root, Place::Sized({300, 70}), "", 52);
    Labels::Icon(bar.root, Place::Right({-14, 4}, Vec2(124)), "coin");
    // The component is added to the same root that is switched off here, so showing the bar means
    // activating its own object.
    bar.root->SetActive(false);
    return bar.root->Add<TryFidgetProgressBarBehaviour>({.progressBar = bar.fill, .percentText = percent});
}

// Wires a page from the inside out: the row gives the slider its parts, the slider goes to the
// item controller, and that goes to the page. The concrete page type differs per tab, but the base
// is returned so that one dictionary can hold all three.
template <class Page>
TryFidgetTabPage& AddPage(GameObject& layout) {
    GameObject& page = Panels::Group(layout, "Page");
    page.SetActive(false);
    const CardRow row(page);
    auto& slider = page.Add<TryFidgetsItemSliderController>({.row = row.parts, .scrollRect = row.view});
    row.BindArrows(slider);
    // One outline serves the whole page, so it is made once here and not in BuildCard.
    auto& cards = page.Add<TryFidgetsItemPanelController>(
        {.sliderController = slider, .element = BuildCard, .selectionOutline = AddSelectionOutline(page)});
    return page.Add<Page>({.itemPanelController = cards, .progressBarBehaviour = AddRewardBar(page)});
}

/// Each layout matches the trading tray of its system: the classic one is blue, and its tabs have no pictures.
TryFidgetPanelSettings AddLayout(GameObject& screen, bool isClassic) {
    GameObject& layout = Panels::Group(screen, isClassic ? "ClassicLayout" : "TabLayout");
    layout.SetActive(false);
    Shape& tray = Panels::Tray(layout, Place::BottomBar(Tray::kTop));
    if (isClassic) tray.SetStyle({.face = {Skins::kBlue.bottom, Skins::kBlue.lip}});

    // Captures the layout and the style, so the three tabs differ only in name, position, caption
    // and picture. The classic layout drops the picture that was passed.
    const auto addTab = [&](const char* name, float x, const char* caption, const char* icon) {
        return Ref<TabButtonElement>(Tray::AddTab(layout, name, x, kTabSize, caption, isClassic ? "" : icon));
    };
    // Kept in a variable because it is needed twice: as a key in the dictionary and as the tab
    // control's initial tab.
    const auto first = addTab("TabPopIts", -kTabStep, "Pop-its", "fidgets/rainbow_popit");
    TryFidgetsTabControlElement::TabDictionary tabs;
    tabs.Add(first, AddPage<PopItTabPage>(layout));
    tabs.Add(addTab("TabSquishies", 0, "Squishies", "toys/duck"), AddPage<ScaleObjectTabPage>(layout));
    tabs.Add(addTab("TabSpinners", kTabStep, "Spinners", "toys/spinner"), AddPage<FidgetSpinnerTabPage>(layout));
    return {.panelObject = layout,
            .tabControlElement = layout.Add<TryFidgetsTabControlElement>(std::move(tabs), first),
            .movingCoinAnimator = CoinHud::AddFlight(layout, Place::BottomLeft({0, 0}, {0, 0}), 6)};
}

void BuildPanel(GameObject& screen) {
    Labels::Outlined(screen, Place::Top({60, -86}, {500, 100}), "TRY FIDGETS", TextSize::kHeading);
    const ButtonParts back = Buttons::Icon(screen, "Back", Place::TopRight({-90, -90}, Buttons::kIconSize), "arrow");
    // The arrow's picture is flipped sideways to point back.
    back.icon->GetTransform().SetLocalScale({-1, 1, 1});
    // The same component as on the menu button, but bound to the reset request, so this one leads
    // out of the sandbox.
    back.button->Clicked.Subscribe(&AddModeSwitch(back), &TryFidgetsButtonElement::OnViewResetChangeRequested);
    // Both layouts are built every time and both start inactive; the panel gets the pair. The
    // classic one is the default.
    screen.Add<TryFidgetsPanel>({.defaultPanel = AddLayout(screen, true), .newPanel = AddLayout(screen, false)});
}

void BuildClaimPopup(GameObject& screen) {
    // Without a close button the dialog offers only Claim.
    const auto dialog = Panels::Dialog(screen, {.title = "Well played!", .size = {920, 1060}, .closable = false});
    Shape& well = Panels::Well(dialog.body, Place::Top({0, -450}, {780, 620}), Palette::kTrayTop);
    Panels::Burst(well, Place::Sized(Vec2(620)));
    // Two smaller coins fan out behind the big one: the left is at -150 and turned by 18 degrees,
    // the right at 150 and turned by -18. They are added first so that the big coin covers their
    // inner edges.
    for (const float side : {-1.0f, 1.0f}) {
        Labels::Icon(well, Place::Center({side * 150, 10}, Vec2(200)), "coin")
            .GetTransform()
            .SetLocalEulerAngles({0, 0, side * -18});
    }
    Labels::Icon(well, Place::Center({0, 70}, Vec2(300)), "coin");
    Effects::AddToUi(well.GetObject(), Effects::AutoPlay(Effects::Twinkle()), Place::Sized({0, 0}), 2);
    Text& score = Labels::Title(well, Place::Bottom({0, 115}, {600, 170}), "");

    const ButtonParts claim =
        Buttons::Main(dialog.body, "Continue", Place::Bottom({0, 155}, Buttons::kDialogSize), "Claim");
    // The flying coins start at (0, 70) in the well, exactly where the big coin is.
    screen.Add<TryFidgetClaimPopup>({.scoreText = score,
                                     .movingCoinAnimator = CoinHud::AddFlight(well, Place::Center({0, 70}, {0, 0})),
                                     .claimButton = claim.button});
}

}  // namespace

void FidgetScreens::Build() {
    Screens::AddPanel(GameContentTypes::kTryFidgetsPanel, BuildPanel);
    Screens::AddPopup(GameContentTypes::kTryFidgetClaimPopup, BuildClaimPopup);
    // Keeps the coin counter visible above the popup's dimming while coins are being claimed.
    Screens::LiftAboveDimming(CoinHud::Counter().GetObject(), {GameContentTypes::kTryFidgetClaimPopup});
}

GameObject& FidgetScreens::AddMenuButton(UiParent parent, const Anchoring& place) {
    const ButtonParts parts =
        Buttons::Icon(parent, "TryFidgets", place, "fidgets/rainbow_popit", Skins::kPurple, "Fidgets");
    // Bound to the change request, in contrast to the panel's back button.
    parts.button->Clicked.Subscribe(&AddModeSwitch(parts), &TryFidgetsButtonElement::OnViewChangeRequested);
    return parts.button->GetObject();
}
