#pragma once

#include <string>

#include "engine/ui/Axis.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Skin.h"

class ScrollView;

/// Grounds and containers. Plates, cards, dialogs, sheets and backdrops block the pointer.
struct Panels {
    struct DialogSetup {
        std::string title;  ///< On a ribbon across the top edge; none when empty.
        Vec2 size{920, 1000};
        Vec2 position{0};
        Skin ribbon = Skins::kPink;
        bool closable = true;
    };

    /// The ribbon hides the top 110 of the body.
    struct DialogParts {
        Ref<GameObject> body;
        Ref<Text> title;
        Ref<Button> close;
    };

    struct ListParts {
        Ref<ScrollView> view;
        Ref<GameObject> content;  ///< Its pivot is at its start; give it a layout with `fitContent`.
    };

    /// An object with only a rectangle.
    static GameObject& Group(UiParent parent, std::string name, const Anchoring& place = kFillParent);
    static GameObject& Row(UiParent parent, const Anchoring& place, float spacing);
    static GameObject& Column(UiParent parent, const Anchoring& place, float spacing);
    static GameObject& Grid(UiParent parent, const Anchoring& place, int columns, Vec2 cellSize, Vec2 spacing);
    /// A row that is scaled down when its children would overflow the place.
    static GameObject& FittedRow(UiParent parent, const Anchoring& place, float spacing);
    /// A clipped window with content that can be dragged.
    static ListParts List(UiParent parent, std::string name, const Anchoring& place, Axis axis = Axis::Vertical);

    static Shape& Plate(UiParent parent, const Anchoring& place, const ShapeStyle& style = Skins::kWhite.PanelStyle());
    /// A toy's card, 238 by 244 in the tray.
    static Shape& Card(UiParent parent, const Anchoring& place, const Skin& skin = Skins::kWhite);
    /// A hollow in a panel, for a list or a picture.
    static Shape& Well(UiParent parent, const Anchoring& place, Color color = Palette::kWell, float radius = 40);
    /// The purple tray with its golden top edge, on which tabs stand.
    static Shape& Tray(UiParent parent, const Anchoring& place);
    static DialogParts Dialog(UiParent parent, const DialogSetup& setup);

    /// One colour over the whole parent; a clear one only blocks the pointer.
    static Image& Sheet(UiParent parent, Color color = Palette::kDimming);
    /// A gradient over the whole parent, with a sunburst at `focus` from its centre.
    static GameObject& Backdrop(UiParent parent, Vec2 focus = {0, 240},
                                Gradient sky = {Color::Hex(0x6743E0), Color::Hex(0xE06EE4)});
    /// Slowly turning rays and a glow, to stand behind a prize.
    static GameObject& Burst(UiParent parent, const Anchoring& place, Color color = Color::Hex(0xFFD964, 0.8f));
    static Shape& Glow(UiParent parent, const Anchoring& place, Color color);
};
