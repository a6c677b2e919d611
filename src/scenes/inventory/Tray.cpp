#include "scenes/inventory/Tray.h"

#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/props/slider/InventoryPanelController.h"
#include "game/props/slider/TabSystemItemPanelController.h"
#include "game/ui/inventory/CategorizedItemsTabControlElement.h"
#include "game/ui/inventory/InventoryPanel.h"
#include "scenes/inventory/PropCard.h"
#include "scenes/inventory/TraySlide.h"
#include "scenes/kit/Kit.h"
#include "scenes/sdk/PlaceholderAds.h"

namespace {

constexpr float kCardsInView = 4;
constexpr Vec2 kWindowSize{kCardsInView * (Tray::kCardSize.x + Tray::kCardGap), Tray::kCardSize.y + 24};
constexpr Vec2 kArrowSize{68, 128};
constexpr Vec2 kTabSize{254, 68};
constexpr float kTabStep = 264;

struct TabLook {
    PropCategory category;
    const char* name;
    const char* caption;
    const char* icon;
};

constexpr TabLook kTabs[] = {
    {PropCategory::Popit, "TabPopit", "Pop-its", "toys/heart"},
    {PropCategory::Spinner, "TabSpinner", "Spinners", "toys/spinner"},
    {PropCategory::Cute, "TabCute", "Cute", "toys/duck"},
    {PropCategory::Tech, "TabTech", "Tech", "toys/gamepad"},
};

/// `side` is -1 for the left one and 1 for the right.
Button& AddArrow(GameObject& page, std::string name, float side) {
    const Vec2 at{side * (kWindowSize.x + kArrowSize.x + 4) / 2, Tray::kRowY};
    const ButtonParts arrow =
        Buttons::Icon(page, std::move(name), Place::Bottom(at, kArrowSize), "chevron", Skins::kGold);
    arrow.plate->SetStyle(Skins::kGold.ButtonStyle(kArrowSize.x));
    arrow.icon->GetRectTransform().SetSize(Vec2(56));
    arrow.icon->GetTransform().SetLocalScale({side, 1, 1});
    return *arrow.button;
}

/// A row of cards with its arrows and its bar, all bound to a controller on the page.
template <class Controller, class... Extra>
Controller& AddRow(GameObject& page, Extra... extra) {
    GameObject& holder = Panels::Group(page, "Holder", Place::Bottom({0, Tray::kRowY}, kWindowSize));
    const Panels::ListParts list = Panels::List(holder, "Cards", Place::Fill(), Axis::Horizontal);
    const Padding ends{.left = Tray::kCardGap / 2, .right = Tray::kCardGap / 2};
    auto& layout = list.content->Add<LinearLayout>({.spacing = Tray::kCardGap, .padding = ends, .fitContent = true});

    Button& left = AddArrow(page, "ScrollLeft", -1);
    Button& right = AddArrow(page, "ScrollRight", 1);
    Slider& bar = Controls::SliderBar(page, "ScrollBar", Place::Bottom({0, kBannerHeight + 18}, {760, 28}));

    const ItemPanelController::Setup setup{.row = {.cellWidth = Tray::kCardSize.x,
                                                   .leftButton = left.GetObject(),
                                                   .rightButton = right.GetObject(),
                                                   .layoutGroup = layout,
                                                   .window = list.view->GetRectTransform(),
                                                   .holder = holder.Get<RectTransform>(),
                                                   .slider = bar},
                                           .defaultItem = BuildPropCard};
    Controller& row = page.Add<Controller>(setup, extra...);
    row.SubscribeOnSliderChanged();
    list.view->Scrolled.Subscribe(&row, &Controller::OnScrollRectChanged);
    left.Clicked.Subscribe(&row, &Controller::MoveLeft);
    right.Clicked.Subscribe(&row, &Controller::MoveRight);
    // A fling that is still coasting would fight them.
    for (Button* arrow : {&left, &right}) arrow->Clicked.Subscribe(list.view, &ScrollView::StopMovement);
    return row;
}

TabButtonElement& AddTabButton(GameObject& strip, const TabLook& look, float x) {
    const Anchoring standing{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, Tray::kTop}, kTabSize};
    const Controls::TabParts tab = Controls::Tab(strip, look.name, standing, look.caption, look.icon);
    tab.idle->GetObject().SetTag(InventoryPanelController::kPanelTag);
    tab.label->SetFontSize(36);
    tab.icon->GetRectTransform().SetSize(Vec2(60));
    return tab.root->Add<TabButtonElement>({.button = tab.root->Add<Button>(),
                                            .buttonBackground = tab.idle,
                                            .spriteData = {Skins::kGold.TabStyle(), Skins::kPurple.TabStyle()}});
}

CategorizedItemsTabControlElement& AddTabLayout(GameObject& tray) {
    GameObject& layout = Panels::Group(tray, "TabLayout");
    GameObject& strip = Panels::Group(layout, "Tabs");
    CategorizedItemsTabControlElement::Setup setup{.tabButtonContainer = strip};
    float x = -kTabStep * (std::size(kTabs) - 1) / 2;
    for (const TabLook& look : kTabs) {
        GameObject& page = Panels::Group(layout, "Page");
        page.SetActive(false);
        auto& row = AddRow<TabSystemItemPanelController>(page, look.category);
        setup.tabs.Add(AddTabButton(strip, look, x), page.Add<CategorizedItemsTabPage>({row, look.category}));
        x += kTabStep;
    }
    setup.defaultTabButton = setup.tabs.begin()->first;
    return layout.Add<CategorizedItemsTabControlElement>(std::move(setup));
}

}  // namespace

InventoryPanel& Tray::Build(GameObject& canvas) {
    GameObject& tray = Panels::Group(canvas, "InventoryPanel");
    tray.SetActive(false);
    tray.Add<TraySlide>();
    Shape& background = Panels::Tray(tray, Place::BottomBar(kTop));
    background.GetObject().SetTag(InventoryPanelController::kPanelTag);

    GameObject& classic = Panels::Group(tray, "ClassicLayout");
    return tray.Add<InventoryPanel>({.itemPanel = AddRow<ItemPanelController>(classic),
                                     .itemPanelContainer = classic,
                                     .categorizedItemsContainerElement = AddTabLayout(tray),
                                     .background = background,
                                     .newTabBackground = background.Style(),
                                     .oldTabBackground = {.face = {Skins::kBlue.bottom, Skins::kBlue.lip}}});
}
