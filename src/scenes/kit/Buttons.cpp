/*
 * Builds the game's buttons in layers. `Blank` makes a clear root that takes the press and a face
 * that reacts to it, `Plated` puts a coloured plate on the face, and `Make` and `Icon` add
 * pictures and lettering. Sizes are worked out from the root's height once, while building, so a
 * later resize does not carry over to the contents. The returned parts are references for further
 * changes.
 */
#include "scenes/kit/Buttons.h"

#include "engine/ui/CanvasGroup.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/PressFeedback.h"

namespace {

// Measured on the root, since the face changes its size under a press.
float HeightOf(const ButtonParts& parts) {
    return parts.button->GetRectTransform().Height();
}

ButtonParts Plated(UiParent parent, std::string name, const Anchoring& place, const Skin& skin) {
    ButtonParts parts = Buttons::Blank(parent, std::move(name), place);
    // The plate sits on the face itself, so pictures added as children lie over it. It ignores the
    // pointer, which is the root's to catch.
    parts.plate = parts.face->Add<Shape>({.style = skin.ButtonStyle(HeightOf(parts)), .raycastTarget = false});
    return parts;
}

// Needs a plate, so it is not for buttons from `Blank` or `Decline`.
float LipOf(const ButtonParts& parts) {
    return parts.plate->Style().lipHeight;
}

}  // namespace

// Needs a plate too. The style is worked out anew from the height, while the lettering keeps its
// size.
void ButtonParts::SetSkin(const Skin& skin) const {
    ShapeStyle style = skin.ButtonStyle(HeightOf(*this));
    // Keeps corners that were changed after building, such as the round ones from `Close`.
    style.radius = plate->Style().radius;
    plate->SetStyle(style);
    if (label) label->SetInk(skin.Lettering());
    // Beside a label the amount takes the gold lettering to stand apart; alone it is the main text
    // and takes the normal one.
    if (amount) amount->SetInk(label ? skin.GoldLettering() : skin.Lettering());
}

ButtonParts Buttons::Make(UiParent parent, std::string name, const Anchoring& place, const Content& content) {
    ButtonParts parts = Plated(parent, std::move(name), place, content.skin);
    const float height = HeightOf(parts);
    // The fixed part keeps small buttons readable: 160 high gives 69, or 43% of the height, while
    // 68 high gives 41.4, or 61%.
    const float size = 21 + 0.3f * height;
    // The bottom margin lifts the row off the lip, so that it looks centred on the visible face.
    const Padding margins{.left = height * 0.24f, .right = height * 0.24f, .bottom = LipOf(parts) * 0.8f};
    GameObject& row = Panels::FittedRow(parts.face, Place::Inside(margins), size * 0.32f);

    if (!content.icon.empty()) parts.icon = Labels::Icon(row, Place::Sized(Vec2(size * 1.3f)), content.icon);
    if (!content.text.empty()) parts.label = Labels::Outlined(row, {}, content.text, size);
    // Tests for presence and not for content: an empty string still brings the coin and an amount
    // to be filled in later, whereas an empty icon or text is left out.
    if (content.amount) {
        Labels::Icon(row, Place::Sized(Vec2(size * 1.05f)), "coin");
        parts.amount = Labels::Outlined(row, {}, *content.amount, parts.label ? size * 0.9f : size);
    }
    // The texts above were made without a skin; this gives them their ink.
    parts.SetSkin(content.skin);
    return parts;
}

ButtonParts Buttons::Main(UiParent parent, std::string name, const Anchoring& place, std::string text,
                          const Skin& skin) {
    return Make(parent, std::move(name), place, {.text = std::move(text), .skin = skin});
}

ButtonParts Buttons::Video(UiParent parent, std::string name, const Anchoring& place, std::string text,
                           const Skin& skin) {
    return Make(parent, std::move(name), place, {.icon = "video", .text = std::move(text), .skin = skin});
}

ButtonParts Buttons::Price(UiParent parent, std::string name, const Anchoring& place, std::string amount,
                           const Skin& skin) {
    return Make(parent, std::move(name), place, {.amount = std::move(amount), .skin = skin});
}

ButtonParts Buttons::Icon(UiParent parent, std::string name, const Anchoring& place, std::string_view icon,
                          const Skin& skin, std::string caption) {
    ButtonParts parts = Plated(parent, std::move(name), place, skin);
    const float height = HeightOf(parts);
    // Without a caption, half the lip centres the picture on the face above it. With one, the
    // picture moves higher and shrinks: at a height of 112 it measures about 63 instead of 81.
    const float lift = caption.empty() ? LipOf(parts) / 2 : height * 0.18f;
    parts.icon =
        Labels::Icon(parts.face, Place::Center({0, lift}, Vec2(height * (caption.empty() ? 0.72f : 0.56f))), icon);
    if (!caption.empty()) {
        const Padding margins{.left = height * 0.13f, .right = height * 0.13f, .top = height * 0.44f};
        parts.label = Labels::Outlined(parts.face, Place::Inside(margins), std::move(caption), height * 0.25f, skin);
    }
    return parts;
}

// Has no plate, so `SetSkin` must not be called on it. The lettering is 46 whatever the height.
ButtonParts Buttons::Decline(UiParent parent, std::string name, const Anchoring& place, std::string text, Color color) {
    ButtonParts parts = Blank(parent, std::move(name), place);
    parts.label = Labels::Plain(parts.face, Place::Fill(), std::move(text), 46, color);
    return parts;
}

ButtonParts Buttons::Close(UiParent parent, const Anchoring& place) {
    ButtonParts parts = Icon(parent, "Close", place, "close", Skins::kRed);
    ShapeStyle round = parts.plate->Style();
    // Half the height makes a circle if `place` is square, and a pill otherwise.
    round.radius = HeightOf(parts) / 2;
    parts.plate->SetStyle(round);
    parts.icon->GetTransform().SetLocalScale(0.85f);
    return parts;
}

ButtonParts Buttons::Blank(UiParent parent, std::string name, const Anchoring& place) {
    // The root catches the pointer, so that the face can't shrink away from under it.
    GameObject& root = parent.Add(std::move(name), place);
    root.Add<Image>({.color = kClear});
    Button& button = root.Add<Button>();
    GameObject& face = UiParent(root).Add("Face", Place::Fill());
    face.Add<PressFeedback>({.control = button, .group = face.Add<CanvasGroup>()});
    return {.button = button, .face = face};
}
