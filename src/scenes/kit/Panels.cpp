/*
 * Builds the grounds and containers that other widgets are put into. Containers return the object
 * to fill, while single shapes return their Shape, which can serve as a parent in turn. Larger
 * pieces are put together from the smaller ones: a dialog takes its ribbon and close button from
 * Labels and Buttons, and Backdrop and Burst both lay a Glow over a Sunburst. Wells and glows let
 * the pointer through.
 */
#include "scenes/kit/Panels.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/ShrinkToFit.h"
#include "scenes/kit/Sunburst.h"

GameObject& Panels::Group(UiParent parent, std::string name, const Anchoring& place) {
    return parent.Add(std::move(name), place);
}

GameObject& Panels::Row(UiParent parent, const Anchoring& place, float spacing) {
    return parent.Add("Row", place).Add<LinearLayout>({.spacing = spacing}).GetObject();
}

GameObject& Panels::Column(UiParent parent, const Anchoring& place, float spacing) {
    return parent.Add("Column", place).Add<LinearLayout>({.axis = Axis::Vertical, .spacing = spacing}).GetObject();
}

GameObject& Panels::Grid(UiParent parent, const Anchoring& place, int columns, Vec2 cellSize, Vec2 spacing) {
    GameObject& grid = parent.Add("Grid", place);
    grid.Add<GridLayout>({.columns = columns, .cellSize = cellSize, .spacing = spacing});
    return grid;
}

GameObject& Panels::FittedRow(UiParent parent, const Anchoring& place, float spacing) {
    // The outer room keeps the given place, while the row inside takes its size from its content
    // and is scaled to fit. The empty place is passed on purpose, since Group would otherwise
    // stretch the row over the room. Callers get the row, so children must go there and not into
    // the room.
    GameObject& row = Group(parent.Add("Room", place), "Row", {});
    row.Add<LinearLayout>({.spacing = spacing, .fitContent = true});
    row.Add<ShrinkToFit>();
    return row;
}

Panels::ListParts Panels::List(UiParent parent, std::string name, const Anchoring& place, Axis axis) {
    GameObject& window = parent.Add(std::move(name), place);
    // Draws nothing, but gives the pointer something to hit, so a drag can also start in the gaps
    // between items.
    window.Add<Image>({.color = kClear});
    window.Add<RectClip>();
    // The content spans the window across the scroll axis and is pinned by its pivot at the start.
    // As items are added it grows down, or to the right, and its first item stays where it was.
    constexpr Anchoring kAlongTop{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    constexpr Anchoring kAlongLeft{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
    RectTransform& content = RectTransform::Create(window, "Content", axis == Axis::Vertical ? kAlongTop : kAlongLeft);
    return {window.Add<ScrollView>({.content = content, .axis = axis}), content.GetObject()};
}

Shape& Panels::Plate(UiParent parent, const Anchoring& place, const ShapeStyle& style) {
    return parent.Add("Plate", place).Add<Shape>({.style = style});
}

Shape& Panels::Card(UiParent parent, const Anchoring& place, const Skin& skin) {
    return parent.Add("Card", place).Add<Shape>({.style = skin.PanelStyle(40, 12)});
}

Shape& Panels::Well(UiParent parent, const Anchoring& place, Color color, float radius) {
    // The top is blended 12% towards the soft ink to look sunken. The ink borrows the colour's
    // alpha, so a half-transparent well stays half transparent throughout.
    const Gradient hollow{Lerp(color, Palette::kSoftInk.WithAlpha(color.a), 0.12f), color};
    return parent.Add("Well", place).Add<Shape>({.style = {.radius = radius, .face = hollow}, .raycastTarget = false});
}

Shape& Panels::Tray(UiParent parent, const Anchoring& place) {
    Shape& tray = parent.Add("Tray", place).Add<Shape>({.style = {.face = {Palette::kTrayTop, Palette::kTrayBottom}}});
    Shape& edge = Plate(tray, Place::TopBar(18), {.face = Palette::kInk});
    Plate(edge, Place::Inside({.top = 5, .bottom = 4}), {.face = {Skins::kGold.top, Skins::kGold.bottom}});
    return tray;
}

Panels::DialogParts Panels::Dialog(UiParent parent, const DialogSetup& setup) {
    GameObject& body = parent.Add("Dialog", Place::Center(setup.position, setup.size));
    body.Add<Shape>({.style = Skins::kWhite.PanelStyle()});
    // Title and close stay unset when the setup leaves them out, so check them before use.
    DialogParts parts{.body = body};
    if (!setup.title.empty()) {
        // At the default width of 920 the ribbon is 790 by 196, about the four to one that suits
        // it. It reaches from 90 above the body's top edge to 106 below.
        const Anchoring place = Place::Top({0, -8}, {setup.size.x - 130, 196});
        parts.title = Labels::RibbonTitle(body, place, setup.title, setup.ribbon).text;
    }
    if (setup.closable) parts.close = Buttons::Close(body, Place::TopRight({-26, -22}, {108, 108})).button;
    return parts;
}

Image& Panels::Sheet(UiParent parent, Color color) {
    return parent.Add("Sheet", Place::Fill()).Add<Image>({.color = color});
}

GameObject& Panels::Backdrop(UiParent parent, Vec2 focus, Gradient sky) {
    GameObject& backdrop = parent.Add("Backdrop", Place::Fill());
    backdrop.Add<Shape>({.style = {.face = sky}});
    Group(backdrop, "Rays", Place::Center(focus, Vec2(2500))).Add<Sunburst>({.color = kWhite.WithAlpha(0.22f)});
    Glow(backdrop, Place::Center(focus, Vec2(960)), Color::Hex(0xFFE2B8, 0.7f));
    return backdrop;
}

GameObject& Panels::Burst(UiParent parent, const Anchoring& place, Color color) {
    GameObject& burst = parent.Add("Burst", place);
    Group(burst, "Rays").Add<Sunburst>({.color = color, .rays = 12});
    // Covers the middle 80% of the burst, so the rays reach out beyond the glow.
    Glow(burst, {.anchorMin = Vec2(0.1f), .anchorMax = Vec2(0.9f)}, color);
    return burst;
}

Shape& Panels::Glow(UiParent parent, const Anchoring& place, Color color) {
    // The soft edge reaches as far in as out, so a disc of half the size fades from the centre to the rim.
    GameObject& glow = parent.Add("Glow", place);
    // Taken from the height alone, so the place should be square. At 960 the core is 480 across
    // and the blur is 480, which reaches 240 inwards to the centre and 240 outwards to the rim.
    const float radius = glow.Get<RectTransform>()->Height() / 2;
    const ShapeStyle style{.radius = radius, .blur = radius};
    return Group(glow, "Core", Place::Fill(radius / 2))
        .Add<Shape>({.style = style, .color = color, .raycastTarget = false});
}
