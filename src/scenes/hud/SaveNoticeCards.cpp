/*
 * Builds three notice cards on a canvas that lets taps through, and hands them to the SaveNotice
 * component. BuildCard gives them a common layout of disc, icon, title and line, and leaves each
 * one hidden. The card for a damaged save is taller and has an extra text, which is passed on
 * separately so that the component can fill in where the copy is.
 */
#include "scenes/hud/SaveNoticeCards.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/hud/SaveNotice.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

namespace {

constexpr float kWidth = 1000;
constexpr float kDisc = 150;
// The disc starts at 26 and ends at 176, which leaves a gap of 24 before the text.
constexpr float kTextLeft = 200;  ///< Past the disc.

struct Card {
    std::string title;
    std::string icon;
    std::string line;
    Skin skin;
    // BuildCard's offsets count from the top edge, so extra height adds room at the bottom only.
    float height = 200;
};

/// Rests below the top edge; the component drops it in from above.
GameObject& BuildCard(GameObject& parent, const std::string& name, const Card& card) {
    // The place is that of the card's middle, so half the height is added to keep the upper edge
    // 20 below the screen's: -120 for a height of 200, -151 for 262.
    GameObject& root = Panels::Group(parent, name, Place::Top({0, -20 - card.height / 2}, {kWidth, card.height}));
    Panels::Plate(root, Place::Fill(), Skins::kWhite.PanelStyle(56, 10));
    const Shape& disc = Panels::Plate(root, Place::TopLeft({26 + kDisc / 2, -25 - kDisc / 2}, Vec2(kDisc)),
                                      card.skin.PanelStyle(kDisc / 2, 8));
    Labels::Icon(disc, Place::Center({0, 4}, Vec2(kDisc * 0.66f)), card.icon);

    // Subtracting from the height fixes the box at 22 to 96 below the top edge, whatever the
    // card's height. The line below it gets 98 to 152 in the same way.
    Labels::Plain(root, Place::Inside({.left = kTextLeft, .right = 36, .top = 22, .bottom = card.height - 96}),
                  card.title, 54, Palette::kInk, TextAlign::Left);
    Labels::Plain(root, Place::Inside({.left = kTextLeft, .right = 36, .top = 98, .bottom = card.height - 152}),
                  card.line, 38, Palette::kSoftInk, TextAlign::Left);
    root.SetActive(false);
    return root;
}

}  // namespace

void BuildSaveNotice(GameObject& root) {
    GameObject& canvas = Canvas::Create(root, "SaveNotice", CanvasOrder::kSaveNotice).GetObject();
    // Play goes on under a card: a tap on it reaches whatever it covers.
    canvas.Add<CanvasGroup>({.blocksRaycasts = false});

    GameObject& notSaved = BuildCard(canvas, "NotSaved",
                                     {.title = "Progress not saved",
                                      .icon = "save-failed",
                                      .line = "We'll keep trying as you play.",
                                      .skin = Skins::kRed});
    GameObject& savedAgain =
        BuildCard(canvas, "SavedAgain",
                  {.title = "Progress saved", .icon = "saved", .line = "All is safe again.", .skin = Skins::kGreen});
    // The extra height makes room for the path: its box runs from 150 to 240 below the top edge,
    // enough for two lines of size 34.
    GameObject& setAside = BuildCard(canvas, "SetAside",
                                     {.title = "A fresh start",
                                      .icon = "save-kept",
                                      .line = "Your save was damaged. A copy is kept at:",
                                      .skin = Skins::kPurple,
                                      .height = 262});
    // A path is one long word, so it is cut wherever the line is full rather than shrunk to fit on one line.
    Text& copy = UiParent(setAside)
                     .Add("Copy", Place::Inside({.left = kTextLeft, .right = 36, .top = 150, .bottom = 22}))
                     .Add<Text>({
                         .text = {},
                         .format = {.size = 34,
                                    .align = TextAlign::Left,
                                    .verticalAlign = VerticalAlign::Top,
                                    .wrap = true,
                                    .bestFit = false},
                         .ink = {Palette::kInk},
                         .richText = false,
                     });

    // Sits on the canvas and not on a card, because the cards start inactive.
    canvas.Add<SaveNotice>({
        .notSaved = notSaved.Get<RectTransform>(),
        .savedAgain = savedAgain.Get<RectTransform>(),
        .setAside = setAside.Get<RectTransform>(),
        .setAsideCopy = copy,
    });
}
