/*
 * Builds the tray along the bottom of the screen with two alternative layouts: a classic one with
 * a single row of cards, and a tabbed one with a page and a row for each category. Both get their
 * rows from `AddRow`, which joins a `CardRow` to a controller. The tray is returned inactive, and
 * `InventoryPanel` holds the references it needs to choose a layout and a background.
 */
#include "scenes/inventory/Tray.h"

#include "engine/ui/ScrollView.h"
#include "game/props/slider/InventoryPanelController.h"
#include "game/props/slider/TabSystemItemPanelController.h"
#include "game/ui/inventory/CategorizedItemsTabControlElement.h"
#include "game/ui/inventory/InventoryPanel.h"
#include "scenes/inventory/CardRow.h"
#include "scenes/inventory/PropCard.h"
#include "scenes/inventory/TraySlide.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr Vec2 kTabSize{254, 68};
// Ten more than a tab's width, which is the gap between neighbours.
constexpr float kTabStep = 264;

struct TabLook {
    PropCategory category;
    const char* name;
    const char* caption;
    const char* icon;
};

// The order here is the order on screen, from left to right.
constexpr TabLook kTabs[] = {
    {PropCategory::Popit, "TabPopit", "Pop-its", "toys/heart"},
    {PropCategory::Spinner, "TabSpinner", "Spinners", "toys/spinner"},
    {PropCategory::Cute, "TabCute", "Cute", "toys/duck"},
    {PropCategory::Tech, "TabTech", "Tech", "toys/gamepad"},
};

// Fills `page` with a row and its controller. `extra` goes to the controller after the setup:
// nothing for the classic row, the category for a tabbed one.
template <class Controller, class... Extra>
Controller& AddRow(GameObject& page, Extra... extra) {
    // The row is a local bundle of references; the objects behind them belong to `page` and
    // outlast it.
    const CardRow row(page);
    // Has to come before the subscriptions, which need the controller as their target.
    Controller& controller = page.Add<Controller>(ItemPanelController::Setup{row.parts, BuildPropCard}, extra...);
    controller.SubscribeOnSliderChanged();
    row.view->Scrolled.Subscribe(&controller, &Controller::OnScrollRectChanged);
    row.BindArrows(controller);
    return controller;
}

TabButtonElement& AddTabButton(GameObject& strip, const TabLook& look, float x) {
    TabButtonElement& tab = Tray::AddTab(strip, look.name, x, kTabSize, look.caption, look.icon);
    // The tab's root has no Shape, so the search finds a plate among its children. It gets the
    // same tag as the tray's background, and so counts as part of the panel.
    tab.GetObject().GetInChildren<Shape>()->GetObject().SetTag(InventoryPanelController::kPanelTag);
    return tab;
}

CategorizedItemsTabControlElement& AddTabLayout(GameObject& tray) {
    GameObject& layout = Panels::Group(tray, "TabLayout");
    GameObject& strip = Panels::Group(layout, "Tabs");
    CategorizedItemsTabControlElement::Setup setup{.tabButtonContainer = strip};
    // Centres the strip: -264 * 3 / 2 = -396 for the first tab, then -132, 132 and 396.
    float x = -kTabStep * (std::size(kTabs) - 1) / 2;
    for (const TabLook& look : kTabs) {
        GameObject& page = Panels::Group(layout, "Page");
        // All pages occupy the same place, so they start hidden; otherwise four rows would lie on
        // top of one another.
        page.SetActive(false);
        auto& row = AddRow<TabSystemItemPanelController>(page, look.category);
        setup.tabs.Add(AddTabButton(strip, look, x), page.Add<CategorizedItemsTabPage>({row, look.category}));
        x += kTabStep;
    }
    // Read before the next line moves `setup` away.
    setup.defaultTabButton = setup.tabs.begin()->first;
    return layout.Add<CategorizedItemsTabControlElement>(std::move(setup));
}

}  // namespace

TabButtonElement& Tray::AddTab(GameObject& strip, std::string name, float x, Vec2 size, std::string caption,
                               std::string_view icon) {
    // Anchors and pivot are at the bottom middle, so y is the tab's lower edge: a 68-high tab
    // reaches from 416 to 484.
    const Anchoring standing{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, kTop}, size};
    const Controls::TabParts tab = Controls::Tab(strip, std::move(name), standing, std::move(caption), icon);
    // Replaces the size `Controls::Tab` chose: 0.53 * 68 is about 36, not 31.
    tab.label->SetFontSize(size.y * 0.53f);
    if (tab.icon) tab.icon->GetRectTransform().SetSize(Vec2(size.y - 8));
    // The element restyles the idle plate, with gold first and purple second. The `selected` plate
    // is not handed over and stays inactive.
    return tab.root->Add<TabButtonElement>({.button = tab.root->Add<Button>(),
                                            .buttonBackground = tab.idle,
                                            .spriteData = {Skins::kGold.TabStyle(), Skins::kPurple.TabStyle()}});
}

InventoryPanel& Tray::Build(GameObject& canvas) {
    GameObject& tray = Panels::Group(canvas, "InventoryPanel");
    // Switched off before anything is added, so that the slide starts when the tray is shown and
    // not while it is being built.
    tray.SetActive(false);
    tray.Add<TraySlide>();
    Shape& background = Panels::Tray(tray, Place::BottomBar(kTop));
    background.GetObject().SetTag(InventoryPanelController::kPanelTag);

    GameObject& classic = Panels::Group(tray, "ClassicLayout");
    // Braced initialisers run in the order written, so the classic row is complete before the
    // tabbed layout is added.
    return tray.Add<InventoryPanel>({.itemPanel = AddRow<ItemPanelController>(classic),
                                     .itemPanelContainer = classic,
                                     .categorizedItemsContainerElement = AddTabLayout(tray),
                                     .background = background,
                                     .newTabBackground = background.Style(),
                                     .oldTabBackground = {.face = {Skins::kBlue.bottom, Skins::kBlue.lip}}});
}
