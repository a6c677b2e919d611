#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Skin.h"

struct TextSize {
    static constexpr float kTitle = 148;
    static constexpr float kReward = 116;
    static constexpr float kHeading = 72;
    static constexpr float kBody = 48;
    static constexpr float kLabel = 40;
    static constexpr float kSmall = 32;
};

/// Words and small pictures. None catches the pointer, and a text shrinks rather than leave its place.
struct Labels {
    /// A plate with a text on it; show or hide `root`.
    struct Plated {
        Ref<GameObject> root;
        Ref<Text> text;
    };

    /// A coin with a number; `coin` is where flying coins land.
    struct Coins {
        Ref<GameObject> root;
        Ref<Image> coin;
        Ref<Text> amount;
    };

    /// One line for a pale ground.
    static Text& Plain(UiParent parent, const Anchoring& place, std::string text, float size = TextSize::kLabel,
                       Color color = Palette::kInk, TextAlign align = TextAlign::Center);
    /// Wrapped lines for a pale ground.
    static Text& Paragraph(UiParent parent, const Anchoring& place, std::string text, float size = TextSize::kBody,
                           Color color = Palette::kInk);
    /// White with the skin's outline, for any ground.
    static Text& Outlined(UiParent parent, const Anchoring& place, std::string text, float size = TextSize::kLabel,
                          const Skin& skin = Skins::kPurple, TextAlign align = TextAlign::Center);
    /// Golden with the skin's outline: headlines and rewards.
    static Text& Title(UiParent parent, const Anchoring& place, std::string text, float size = TextSize::kTitle,
                       const Skin& skin = Skins::kPurple);
    /// A title on an arched ribbon; about four times as wide as high looks best.
    static Plated RibbonTitle(UiParent parent, const Anchoring& place, std::string text,
                              const Skin& skin = Skins::kPink);
    /// A small pill, such as a count on a card's corner.
    static Plated Badge(UiParent parent, const Anchoring& place, std::string text, const Skin& skin = Skins::kPink);
    /// A white bubble. `tip` is where its tail points, from the bubble's centre.
    static Plated Speech(UiParent parent, const Anchoring& place, std::string text, Vec2 tip);

    /// The white pill with the player's coins; it looks best at about 270 by 96.
    static Coins CoinCounter(UiParent parent, const Anchoring& place, std::string amount = "0");
    /// A coin and a golden number, centred together and as high as the place.
    static Coins CoinAmount(UiParent parent, const Anchoring& place, std::string amount);

    /// A sprite by name ("coin", "toys/duck"); with an empty name it shows nothing until it is given one.
    static Image& Icon(UiParent parent, const Anchoring& place, std::string_view sprite, Color tint = kWhite);
};
