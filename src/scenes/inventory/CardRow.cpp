/*
 * Builds one horizontal row of cards: a clipped list four cards wide, an arrow on either side and
 * a slider bar below. The constructor creates the objects and gathers references to them in
 * `parts`, which a slider controller takes as its setup. That controller exists only afterwards,
 * so the arrows do nothing until `BindArrows` is called with it.
 */
#include "scenes/inventory/CardRow.h"

#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/inventory/Tray.h"
#include "scenes/kit/Kit.h"
#include "scenes/sdk/PlaceholderAds.h"

namespace {

constexpr float kCardsInView = 4;
// Every card brings one gap along, half on either side: 4 * (220 + 12) = 928 wide, and 232 + 24 =
// 256 high.
constexpr Vec2 kWindowSize{kCardsInView * (Tray::kCardSize.x + Tray::kCardGap), Tray::kCardSize.y + 24};
constexpr Vec2 kArrowSize{68, 128};

/// `side` is -1 for the left one and 1 for the right.
Button& AddArrow(GameObject& page, std::string name, float side) {
    // Half of 928 + 68 + 4 is 500, which leaves 2 units between the window's edge at 464 and the
    // arrow's at 466.
    const Vec2 at{side * (kWindowSize.x + kArrowSize.x + 4) / 2, Tray::kRowY};
    const ButtonParts arrow =
        Buttons::Icon(page, std::move(name), Place::Bottom(at, kArrowSize), "chevron", Skins::kGold);
    // `Buttons::Icon` styled the plate for its height of 128; corners and lip have to suit the
    // narrow side, 68.
    arrow.plate->SetStyle(Skins::kGold.ButtonStyle(kArrowSize.x));
    // The default picture, 0.72 * 128 or about 92, would be wider than the plate.
    arrow.icon->GetRectTransform().SetSize(Vec2(56));
    // A scale of -1 mirrors the chevron, so one picture serves both directions.
    arrow.icon->GetTransform().SetLocalScale({side, 1, 1});
    return *arrow.button;
}

}  // namespace

CardRow::CardRow(GameObject& page) {
    GameObject& holder = Panels::Group(page, "Holder", Place::Bottom({0, Tray::kRowY}, kWindowSize));
    const Panels::ListParts list = Panels::List(holder, "Cards", Place::Fill(), Axis::Horizontal);
    // Half a gap at both ends makes four cards fill the window exactly: 6 + 4 * 220 + 3 * 12 + 6 =
    // 928.
    const Padding ends{.left = Tray::kCardGap / 2, .right = Tray::kCardGap / 2};
    view = list.view;
    parts = {
        .cellWidth = Tray::kCardSize.x,
        .leftButton = AddArrow(page, "ScrollLeft", -1).GetObject(),
        .rightButton = AddArrow(page, "ScrollRight", 1).GetObject(),
        .layoutGroup =
            list.content->Add<LinearLayout>({.spacing = Tray::kCardGap, .padding = ends, .fitContent = true}),
        .window = view->GetRectTransform(),
        .holder = holder.Get<RectTransform>(),
        .slider = Controls::SliderBar(page, "ScrollBar", Place::Bottom({0, kBannerHeight + 18}, {760, 28})),
    };
}

void CardRow::BindArrows(BaseItemSliderController& controller) const {
    Button& left = *parts.leftButton->Get<Button>();
    Button& right = *parts.rightButton->Get<Button>();
    left.Clicked.Subscribe(&controller, &BaseItemSliderController::MoveLeft);
    right.Clicked.Subscribe(&controller, &BaseItemSliderController::MoveRight);
    // A fling that is still coasting would fight them.
    for (Button* arrow : {&left, &right}) arrow->Clicked.Subscribe(view, &ScrollView::StopMovement);
}
