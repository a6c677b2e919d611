#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Skin.h"

/// The parts of a button; those that its kind lacks are empty.
struct ButtonParts {
    Ref<Button> button;    ///< On the root object, whose transform is the caller's to move and tween.
    Ref<GameObject> face;  ///< What squashes under a press: further pictures go in here.
    Ref<Shape> plate;
    Ref<Image> icon;
    Ref<Text> label;
    Ref<Text> amount;

    /// Recolours plate and lettering.
    void SetSkin(const Skin& skin) const;
};

/// Buttons that squash under a press and turn grey while they are not interactable. Lettering, corners and lip
/// follow the height, so one kind serves from a card's 68-high pill to the main button.
struct Buttons {
    static constexpr Vec2 kMainSize{744, 192};
    static constexpr Vec2 kDialogSize{620, 160};
    static constexpr Vec2 kIconSize{108, 112};
    static constexpr Vec2 kDeclineSize{480, 100};

    /// What stands on a button, from left to right; each is optional.
    struct Content {
        std::string icon;
        std::string text;
        std::optional<std::string> amount;  ///< Shown behind a coin.
        Skin skin = Skins::kGreen;
    };

    static ButtonParts Make(UiParent parent, std::string name, const Anchoring& place, const Content& content);

    static ButtonParts Main(UiParent parent, std::string name, const Anchoring& place, std::string text,
                            const Skin& skin = Skins::kGreen);
    /// With the sign of a rewarded video.
    static ButtonParts Video(UiParent parent, std::string name, const Anchoring& place, std::string text,
                             const Skin& skin = Skins::kBlue);
    static ButtonParts Price(UiParent parent, std::string name, const Anchoring& place, std::string amount,
                             const Skin& skin = Skins::kGreen);
    /// A square one with a picture, and perhaps a word beneath it.
    static ButtonParts Icon(UiParent parent, std::string name, const Anchoring& place, std::string_view icon,
                            const Skin& skin = Skins::kBlue, std::string caption = {});
    /// Plain text, as declining always is. Over a dimmed screen it wants a pale colour.
    static ButtonParts Decline(UiParent parent, std::string name, const Anchoring& place, std::string text,
                               Color color = Palette::kSoftInk);
    /// The round red cross, named "Close".
    static ButtonParts Close(UiParent parent, const Anchoring& place);
    /// Only the press and an empty face, for a card or picture that is a button.
    static ButtonParts Blank(UiParent parent, std::string name, const Anchoring& place);
};
