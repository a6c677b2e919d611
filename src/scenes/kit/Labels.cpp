/*
 * Builds text and picture widgets, as single children or as small trees under one root. The plain
 * texts go through AddText and differ in where their colour comes from: the tint, a given ink or
 * the skin's lettering. Badge, CoinCounter and CoinAmount create their root first, read its height
 * and derive margins and font sizes from it, while RibbonTitle measures the ribbon's band instead.
 * What they return refers to the live parts, so that callers can change a text or hide the root
 * later.
 */
#include "scenes/kit/Labels.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Ribbon.h"
#include "scenes/kit/SpeechTail.h"

namespace {

Text& AddText(UiParent parent, const Anchoring& place, Text::Setup setup) {
    return parent.Add("Label", place).Add<Text>(std::move(setup));
}

// Needs an object with a RectTransform, which UiParent::Add gives. The height is read once while
// building, so a root resized later keeps its old margins and font sizes.
float HeightOf(const GameObject& object) {
    return object.Get<RectTransform>()->Height();
}

}  // namespace

// The colour is a tint here, so it also affects words in colour tags; Paragraph is the one that
// keeps them.
Text& Labels::Plain(UiParent parent, const Anchoring& place, std::string text, float size, Color color,
                    TextAlign align) {
    return AddText(parent, place, {.text = std::move(text), .format = {.size = size, .align = align}, .color = color});
}

Text& Labels::Paragraph(UiParent parent, const Anchoring& place, std::string text, float size, Color color) {
    // The colour goes into the ink rather than the tint, which would darken the words in colour tags.
    return AddText(parent, place, {.text = std::move(text), .format = {.size = size, .wrap = true}, .ink = {color}});
}

Text& Labels::Outlined(UiParent parent, const Anchoring& place, std::string text, float size, const Skin& skin,
                       TextAlign align) {
    return AddText(parent, place,
                   {.text = std::move(text), .format = {.size = size, .align = align}, .ink = skin.Lettering()});
}

Text& Labels::Title(UiParent parent, const Anchoring& place, std::string text, float size, const Skin& skin) {
    return AddText(parent, place, {.text = std::move(text), .format = {.size = size}, .ink = skin.GoldLettering()});
}

// Everything follows the band: at 100 high the font is 72, the text sits 3.6 above the middle and
// its room ends 32.4 short of each end. Sharing the ribbon's arch radius bends the words along
// with it. Golden letters would be lost on a golden ribbon, so a skin with that top colour gets
// its ordinary lettering.
Labels::Plated Labels::RibbonTitle(UiParent parent, const Anchoring& place, std::string text, const Skin& skin) {
    Ribbon& ribbon = parent.Add("Ribbon", place).Add<Ribbon>(skin);
    const Rect band = ribbon.Band();
    const float size = band.Height() * 0.72f;
    Text& title = AddText(ribbon, Place::Center(band.Center() + Vec2(0, size * 0.05f), {band.Width() - size * 0.9f, 0}),
                          {.text = std::move(text),
                           .format = {.size = size},
                           .ink = skin.top == Skins::kGold.top ? skin.Lettering() : skin.GoldLettering(),
                           .archRadius = ribbon.ArchRadius()});
    return {ribbon.GetObject(), title};
}

Labels::Plated Labels::Badge(UiParent parent, const Anchoring& place, std::string text, const Skin& skin) {
    GameObject& root = parent.Add("Badge", place);
    const float height = HeightOf(root);
    ShapeStyle style = skin.ButtonStyle(height);
    // Half the height rounds the ends into semicircles.
    style.radius = height / 2;
    root.Add<Shape>({.style = style, .raycastTarget = false});
    // The bottom margin lifts the text off the lip, to centre it on the face. At a height of 100
    // the side margins are 22 and the font is 56.
    const Padding margins{.left = height * 0.22f, .right = height * 0.22f, .bottom = style.lipHeight * 0.6f};
    return {root, Outlined(root, Place::Inside(margins), std::move(text), height * 0.56f, skin)};
}

Labels::Plated Labels::Speech(UiParent parent, const Anchoring& place, std::string text, Vec2 tip) {
    GameObject& root = parent.Add("Speech", place);
    ShapeStyle style = Skins::kWhite.PanelStyle(52, 0);
    // Set before the style is copied into both the bubble and its tail, so that the two match in
    // colour.
    style.face = kWhite;
    root.Add<Shape>({.style = style, .raycastTarget = false});
    UiParent(root).Add("Tail", Place::Fill()).Add<SpeechTail>({.tip = tip, .bubble = style});
    return {root, Paragraph(root, Place::Inside({28, 28, 16, 16}), std::move(text), 50)};
}

// At a height of 96 the coin is about 102 wide around x = 48, so it covers the pill's left end,
// which starts at 29, and sticks out of the root by 3. The number's room starts at 102, just past
// the coin's edge at 99.
Labels::Coins Labels::CoinCounter(UiParent parent, const Anchoring& place, std::string amount) {
    GameObject& root = parent.Add("CoinCounter", place);
    const float height = HeightOf(root);
    const Anchoring pill = Place::Inside({.left = height * 0.3f, .top = height * 0.06f, .bottom = height * 0.04f});
    // A plate blocks the pointer unless told otherwise, and a label must let it through.
    Panels::Plate(root, pill, Skins::kWhite.PanelStyle(height, height * 0.08f)).SetRaycastTarget(false);
    const Anchoring number = Place::Inside({.left = height * 1.06f, .right = height * 0.26f, .bottom = height * 0.04f});
    Text& text = Plain(root, number, std::move(amount), height * 0.48f);
    return {root, Icon(root, Place::Left({height / 2, 0}, Vec2(height * 1.06f)), "coin"), text};
}

Labels::Coins Labels::CoinAmount(UiParent parent, const Anchoring& place, std::string amount) {
    GameObject& root = parent.Add("CoinAmount", place);
    const float height = HeightOf(root);
    // The coin and number go into the inner row, which shrinks as one when a long amount
    // overflows; `root` keeps the full place.
    GameObject& row = Panels::FittedRow(root, Place::Fill(), height * 0.2f);
    Image& coin = Icon(row, Place::Sized(Vec2(height)), "coin");
    return {root, coin, Title(row, {}, std::move(amount), height * 0.86f, Skins::kGold)};
}

Image& Labels::Icon(UiParent parent, const Anchoring& place, std::string_view sprite, Color tint) {
    // An empty name skips the asset lookup and gets one transparent pixel, so the Image has a
    // valid sprite until another is set.
    const SpritePtr picture =
        sprite.empty() ? std::make_shared<const Texture>(1, 1, Rgba8{.a = 0}) : Assets::GetSprite(sprite);
    return parent.Add("Icon", place).Add<Image>({.sprite = picture, .color = tint, .raycastTarget = false});
}
