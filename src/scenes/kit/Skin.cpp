/*
 * Turns a skin's four colours into shape styles and text inks; ButtonStyle starts from PanelStyle
 * and adjusts it, while TabStyle stands alone.
 */
#include "scenes/kit/Skin.h"

namespace {

constexpr float kOutlineWidth = 5.6f;
constexpr float kSheen = 0.42f;

}  // namespace

ShapeStyle Skin::PanelStyle(float radius, float lipHeight) const {
    return {.radius = radius,
            .shadow = Palette::kShadow,
            .outline = outline,
            .outlineWidth = kOutlineWidth,
            .lip = lip,
            .lipHeight = lipHeight,
            .face = {top, bottom}};
}

ShapeStyle Skin::ButtonStyle(float height) const {
    constexpr float kTallestPill = 88;
    // A height of 88 gives a radius of 44, a full pill; 96 gives 32. The lip stops growing at a
    // height of 200.
    ShapeStyle style = PanelStyle(height <= kTallestPill ? height / 2 : height / 3, std::min(height * 0.1f, 20.0f));
    style.shadowDrop = std::min(height * 0.08f, style.shadowDrop);
    style.sheen = kSheen;
    return style;
}

ShapeStyle Skin::TabStyle() const {
    return {.radius = 30,
            .outline = outline,
            .outlineWidth = kOutlineWidth,
            .face = {top, bottom},
            .sheen = kSheen,
            .openAtBottom = true};
}

TextInk Skin::Lettering() const {
    // The test looks at the top colour, so kCream and kIce get ink too.
    return top == kWhite ? TextInk{.face = outline} : TextInk{kWhite, outline};
}

TextInk Skin::GoldLettering() const {
    return {{Color::Hex(0xFFF8B8), Color::Hex(0xFFCB2E)}, outline};
}
