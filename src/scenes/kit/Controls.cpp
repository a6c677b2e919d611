/*
 * Builds tabs, progress bars, switches, sliders and text fields out of plates and labels. They all
 * start with a root at the given place and, apart from the progress bar, take their proportions
 * from its height, so that height has to be settled by then. Later plates cover earlier ones,
 * which fixes the order of the steps. Switch, slider and field get their component on the root;
 * tab and bar return bare parts for the caller to drive.
 */
#include "scenes/kit/Controls.h"

#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/SwitchKnob.h"

namespace {

// Far more than half the height of these controls, so that the ends come out fully round at any
// size.
constexpr float kPill = 1000;

ShapeStyle TrackStyle(Gradient face) {
    return {.radius = kPill, .outline = Palette::kInk, .outlineWidth = 6, .face = face};
}

}  // namespace

Controls::TabParts Controls::Tab(UiParent parent, std::string name, const Anchoring& place, std::string text,
                                 std::string_view icon) {
    GameObject& root = parent.Add(std::move(name), place);
    const float height = root.Get<RectTransform>()->Height();
    // The negative margin lets the selected plate rise above the root by a fifth of its height: 16
    // units for a tab 80 high.
    TabParts parts{.root = root,
                   .idle = Panels::Plate(root, Place::Fill(), Skins::kPurple.TabStyle()),
                   .selected = Panels::Plate(root, Place::Inside({.top = -height * 0.2f}), Skins::kGold.TabStyle())};
    parts.selected->GetObject().SetActive(false);

    // Comes after both plates, so that icon and label stay visible over whichever is showing.
    GameObject& row = Panels::FittedRow(root, Place::Inside({.left = 14, .right = 22, .top = 8}), 10);
    if (!icon.empty()) parts.icon = Labels::Icon(row, Place::Sized(Vec2(height * 0.8f)), icon);
    parts.label = Labels::Outlined(row, {}, std::move(text), height * 0.46f);
    return parts;
}

Controls::BarParts Controls::ProgressBar(UiParent parent, const Anchoring& place, const Skin& skin) {
    GameObject& root = parent.Add("ProgressBar", place);
    ShapeStyle track = TrackStyle({Color::Hex(0x5B3A9E), Color::Hex(0x7A56C4)});
    track.shadow = Palette::kShadow;
    track.shadowDrop = 4;
    root.Add<Shape>({.style = track, .raycastTarget = false});

    const ShapeStyle style{.radius = kPill, .face = {skin.top, skin.bottom}, .sheen = 0.42f, .roundsFill = true};
    // Inset by the outline's width of 6, so that the fill never covers the track's rim.
    GameObject& fill = Panels::Group(root, "Fill", Place::Fill(track.outlineWidth));
    return {root, fill.Add<Shape>({.style = style, .fill = {.amount = 0}, .raycastTarget = false})};
}

Toggle& Controls::Switch(UiParent parent, std::string name, const Anchoring& place, bool isOn) {
    GameObject& root = parent.Add(std::move(name), place);
    const float height = root.Get<RectTransform>()->Height();
    // Not opted out of raycasts as the bar's track is, because the toggle on this same object
    // needs the press.
    root.Add<Shape>({.style = TrackStyle({Skins::kGrey.bottom, Skins::kGrey.top})});
    // The green track lies exactly over the grey one; `SwitchKnob` gets it along with the toggle
    // to show the state.
    Shape& lit = Panels::Plate(root, Place::Fill(), TrackStyle({Skins::kGreen.bottom, Skins::kGreen.top}));
    Toggle& toggle = root.Add<Toggle>({.isOn = isOn});

    // Eight more than the height, so the knob stands out by 4 above and below the track.
    Shape& knob = Panels::Plate(root, Place::Sized(Vec2(height + 8)), Skins::kWhite.PanelStyle(kPill, height * 0.1f));
    knob.GetObject().Add<SwitchKnob>({.toggle = toggle, .lit = lit});
    return toggle;
}

Slider& Controls::SliderBar(UiParent parent, std::string name, const Anchoring& place, float handleWidth) {
    GameObject& root = parent.Add(std::move(name), place);
    const float height = root.Get<RectTransform>()->Height();
    // The visible track is half as high as the root; the clear image lets the whole height take
    // the finger.
    root.Add<Image>({.color = kClear});
    // The handle's centre can reach the root's ends, where half the handle sticks out, so the
    // track is longer by that much on both sides. A bar of 760 by 28 with a 120 handle gets a
    // track of 880 by 14.
    const Padding around{-handleWidth / 2, -handleWidth / 2, height * 0.25f, height * 0.25f};
    Panels::Plate(root, Place::Inside(around), {.radius = kPill, .face = Palette::kInk.WithAlpha(0.45f)});

    ShapeStyle style = Skins::kGold.ButtonStyle(height);
    // Keeps the outline from swallowing a low handle: at most 3.5 for a height of 28.
    style.outlineWidth = std::min(style.outlineWidth, height / 8);
    Shape& handle = Panels::Plate(root, Place::Sized({handleWidth, height}), style);
    return root.Add<Slider>({.handle = handle.GetRectTransform()});
}

TextInput& Controls::Field(UiParent parent, std::string name, const Anchoring& place, std::string placeholder,
                           int characterLimit) {
    GameObject& root = parent.Add(std::move(name), place);
    const float height = root.Get<RectTransform>()->Height();
    root.Add<Shape>({.style = {.radius = height * 0.3f,
                               .outline = Skins::kWhite.lip,
                               .outlineWidth = 5,
                               .face = {Palette::kWell, kWhite}}});

    // Hint and text share this place and size, so typed text begins where the hint did.
    const Anchoring line = Place::Inside({.left = height * 0.3f, .right = height * 0.3f});
    const float size = height * 0.46f;
    Text& hint = Labels::Plain(root, line, std::move(placeholder), size, Palette::kSoftInk.WithAlpha(0.55f));
    Text& label = Labels::Plain(root, line, "", size);
    // A child of the label, so it shares the text's coordinates. The pivot lies half a width
    // outside the caret, which puts its left edge 2.5 to the right of the position it is given.
    Shape& caret = Panels::Plate(label, {.pivot = {-0.5f, 0.5f}, .size = {5, size * 1.1f}},
                                 {.radius = kPill, .face = Skins::kPink.bottom});
    return root.Add<TextInput>({.label = label,
                                .placeholder = hint.GetObject(),
                                .caret = caret.GetRectTransform(),
                                .characterLimit = characterLimit});
}
