/*
 * Builds the skin shop: a panel over the tray with two tabs of skins, and two cameras that look at
 * the table and the ground. BuildSkinShop registers the panel first, because the camera controller
 * needs the tab control that BuildPanel puts on it. The cells are not made here: BuildCell goes to
 * SkinShopPanel as a builder, and the tab pages are grids waiting for them.
 */
#include "scenes/skins/SkinShop.h"

#include "engine/assets/Assets.h"
#include "engine/visuals/VirtualCamera.h"
#include "game/data/GameContentTypes.h"
#include "game/foundation/Layers.h"
#include "game/meta/skins/SkinController.h"
#include "game/meta/skins/SkinMenuCameraController.h"
#include "game/meta/skins/SkinShopElement.h"
#include "game/meta/skins/SkinShopPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"
#include "scenes/screens/Screens.h"
#include "scenes/trade/TradeLayout.h"

namespace {

// Also the height at which the tabs stand, so they stay on the tray's upper edge when this
// changes.
constexpr float kTrayHeight = 850;
// A page shows two rows of three: 3 * 250 + 2 * 40 = 830 across and 2 * 230 + 30 = 490 down, the
// size of the grids in BuildTabs.
constexpr Vec2 kCellSize{250, 230};

ShapeStyle Halo(Color color) {
    return {.radius = 54, .face = color};
}

void BuildCell(GameObject& cell) {
    cell.Add<RectTransform>(Place::Sized(kCellSize));
    const ButtonParts press = Buttons::Blank(cell, "Skin", Place::Fill());
    // Negative margins let the halos stick out past the white card, by 11 for the worn skin and 5
    // for an idle one. The card is made after them and covers their middle, which leaves a rim.
    GameObject& worn = Panels::Plate(press.face, Place::Fill(-11), Halo(Skins::kGreen.top)).GetObject();
    GameObject& idle = Panels::Plate(press.face, Place::Fill(-5), Halo(Palette::kInk)).GetObject();
    worn.SetActive(false);
    Panels::Plate(press.face, Place::Fill(), {.radius = 46, .face = kWhite});

    const auto addSquare = [&](UiParent parent, const Image::Setup& image) -> Image& {
        return parent.Add("Picture", Place::Fill(14)).Add<Image>(image);
    };
    Image& thumbnail = addSquare(press.face, {.keepAspect = false});
    GameObject& locked = Panels::Group(press.face, "Locked");
    addSquare(locked, {.color = Palette::kTrayTop.WithAlpha(0.22f)});
    Labels::Icon(locked, Place::Sized({110, 110}), "lock");
    Image& frame = addSquare(press.face, {.keepAspect = false});
    frame.SetSprite(Assets::GetSprite("skins/frame"));

    // Nothing is drawn in this group, but the element takes an object for the unlocked state as
    // well as for the locked one.
    GameObject& unlocked = Panels::Group(press.face, "Unlocked");
    // These values go by position. The first four are plain objects, so a changed order would
    // compile and switch the wrong layers.
    cell.Add<SkinShopElement>({worn, idle, locked, unlocked, thumbnail, press.button});
}

SkinShopTabControlElement& BuildTabs(GameObject& screen) {
    SkinShopTabControlElement::TabDictionary tabs;
    // With tabs 320 wide, centres at -170 and 170 leave a gap of 20 between them.
    for (const auto& [name, x] : {std::pair{"Table", -170.0f}, {"Floor", 170.0f}}) {
        // The pivot is the middle of the tab's lower edge, so the tab stands on the tray and does
        // not straddle its edge.
        const Anchoring standing{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, kTrayHeight}, {320, 90}};
        const Controls::TabParts tab = Controls::Tab(screen, name, standing, name);
        // The inner Add runs first, so the Button is on the tab's root before the element that
        // refers to it. Both pages take the same place on the screen, and the tab control is given
        // both.
        tabs.Add(tab.root->Add<TabButtonElement>({.button = tab.root->Add<Button>(),
                                                  .buttonBackground = tab.idle,
                                                  .spriteData = {Skins::kGold.TabStyle(), Skins::kPurple.TabStyle()}}),
                 Panels::Grid(screen, Place::Bottom({0, 560}, {830, 490}), 3, kCellSize, {40, 30}).Add<SkinShopPage>());
    }
    // The tabs are copied, not moved, into this call: its second argument reads them too, and
    // arguments may be evaluated in either order.
    return screen.Add<SkinShopTabControlElement>(tabs, tabs.Keys().front());
}

void BuildPanel(GameObject& screen, GameObject& tray) {
    Panels::Tray(screen, Place::BottomBar(kTrayHeight));
    SkinShopTabControlElement& tabs = BuildTabs(screen);
    auto& video = RewardedButtons::Make(screen, Place::Bottom({0, 208}, {700, 150}),
                                        {.text = "Unlock random", .reason = "SkinRoulette", .skin = Skins::kGreen});
    const ButtonParts back =
        Buttons::Main(screen, "Back", Place::TopRight({-150, -86}, {250, 104}), "Back", Skins::kBlue);

    // One outline serves the whole panel and is as large as a cell. Its margin of 14 reaches past
    // the worn halo's 11, so the gold still shows around a worn skin.
    GameObject& outline = Panels::Group(screen, "Outline", Place::Sized(kCellSize));
    Panels::Plate(outline, Place::Fill(-14), Halo(Skins::kGold.top.WithAlpha(0.7f)));
    outline.SetActive(false);

    // The clear sheet for uiBlocker is created during this call, after the tabs and the buttons it
    // has to cover.
    auto& panel = screen.Add<SkinShopPanel>({
        .shared = {BuildCell, video, outline.GetTransform()},
        .tabControlElement = tabs,
        .inventoryContainer = tray,
        .uiBlocker = Panels::Sheet(screen, kClear).GetObject(),
        .handLayer = MaskOf(kHandLayer),
    });
    back.button->Clicked.Subscribe(&panel, &SkinShopPanel::SwitchToMainPanel);
}

// The camera starts inactive, so its high priority counts for nothing until something switches it
// on.
GameObject& AddCamera(GameObject& shop, std::string name, Vec3 position, Vec3 aim) {
    GameObject& camera = shop.AddChild(std::move(name), position);
    camera.SetActive(false);
    camera.GetTransform().LookAt(aim);
    camera.Add<VirtualCamera>({.priority = 999, .fieldOfView = TradeLayout::kFieldOfView, .blendDuration = 0.6f});
    return camera;
}

}  // namespace

void BuildSkinShop(GameObject& root, bool debugKey) {
    GameObject& tray = root.GetTransform().Find("Tray")->GetObject();
    // The builder has run by the time AddPanel returns, which is why the tab control can be
    // fetched from the screen below.
    GameObject& screen =
        Screens::AddPanel(GameContentTypes::kSkinShopPanel, [&](GameObject& panel) { BuildPanel(panel, tray); });

    GameObject& shop = root.AddChild("SkinShop");
    if (debugKey) shop.Add<SkinController>();
    shop.Add<SkinMenuCameraController>({
        .tableCamera = AddCamera(shop, "Table camera", {0, 14.2f, -13.1f}, {0, 2.2f, -2.75f}),
        .groundCamera = AddCamera(shop, "Ground camera", {0, 17.2f, -12}, {0, 2.2f, -2.75f}),
        .skinShopTabControlElement = screen.Get<SkinShopTabControlElement>(),
    });
}
