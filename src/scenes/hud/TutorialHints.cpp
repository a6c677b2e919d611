/*
 * Builds one hidden overlay per tutorial type, each with a caption and a pointing hand, and gives
 * them all to a TutorialController. HintBuilder turns a Hint into an overlay of the requested
 * class and files it under its type. The controller takes over that map at the end, so every hint
 * has to be added before then.
 */
#include "scenes/hud/TutorialHints.h"

#include "engine/ui/Canvas.h"
#include "game/ui/tutorials/TutorialController.h"
#include "game/ui/tutorials/TutorialOverlays.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

namespace {

// On the screen, from its bottom-left corner.
constexpr Vec2 kPlayArea{540, 860};
constexpr Vec2 kMoreButton{540, 620};
constexpr Vec2 kApproveButton{774, 620};
constexpr Vec2 kFirstCard{370, 290};
constexpr Rect kTableButtons{{170, 510}, {910, 740}};

// The defaults suit a hint over the middle of the play area, so most entries give only what
// differs. Many are filled by position, so the order of the fields matters.
struct Hint {
    std::string caption;
    float captionY = 330;
    Vec2 fingertip = kPlayArea;
    float pathAngle = 0;  ///< Degrees by which the line that the hand slides along is turned from the x axis.
    float pathScale = 1;
    int lastLevelWithHand = 0;
};

class HintBuilder {
public:
    explicit HintBuilder(GameObject& canvas) : _canvas(canvas) {}

    // The overlay class must be constructible from the hand, the caption and the last level with a
    // hand. Adding a type twice replaces its map entry but leaves the first overlay on the canvas.
    template <class Overlay>
    GameObject& Add(TutorialType type, const Hint& hint) {
        GameObject& overlay = Panels::Group(_canvas, "Hint");
        overlay.SetActive(false);
        Text& caption = Labels::Outlined(overlay, Place::Bottom({0, hint.captionY}, {960, 110}), hint.caption, 76);
        hints[type] = overlay.Add<Overlay>({AddHand(overlay, hint), caption, hint.lastLevelWithHand});
        return overlay;
    }

    std::map<TutorialType, Ref<TutorialBase>> hints;

private:
    static Ref<RectTransform> AddHand(GameObject& overlay, const Hint& hint) {
        GameObject& path = Panels::Group(overlay, "Path", Place::BottomLeft(hint.fingertip, {0, 0}));
        // Turns and stretches the space in which the hand moves. At 74 degrees and a scale of
        // 1.55, 100 units along the local x axis become 155 on the screen, about 43 to the right
        // and 149 up.
        path.GetTransform().SetLocalEulerAngles({0, 0, hint.pathAngle}).SetLocalScale(hint.pathScale);
        GameObject& hand = Panels::Group(path, "Hand", Place::Sized({0, 0}));

        Anchoring atFingertip = Place::Sized({190, 190});
        // Puts the picture's fingertip on the hand's origin, so that the tip and not the middle of
        // the picture follows the path.
        atFingertip.pivot = {0.385f, 0.96f};
        Transform& picture = Labels::Icon(hand, atFingertip, "hand").GetTransform();
        // Undoes the path's turn and scale, so that the picture always leans 22 degrees at its own
        // size. For 74 degrees the local angle is -52. The path's scale must not be zero.
        picture.SetLocalEulerAngles({0, 0, 22 - hint.pathAngle}).SetLocalScale(1 / hint.pathScale);
        return hand.Get<RectTransform>();
    }

    GameObject& _canvas;
};

}  // namespace

void BuildTutorialHints(GameObject& root) {
    GameObject& canvas = Canvas::Create(root, "Tutorials", CanvasOrder::kTutorials).GetObject();
    HintBuilder builder(canvas);
    using enum TutorialType;

    constexpr float kOverTable = 985;  // On the dashed line, where no toy lands.
    const Hint dragToTable{
        .captionY = kOverTable, .fingertip = kFirstCard, .pathAngle = 74, .pathScale = 1.55f, .lastLevelWithHand = 4};
    builder.Add<DragAndDropTutorial>(DragAndDrop, dragToTable);
    GameObject& blocked = builder.Add<DragAndDropTutorial>(DragAndDropBlocker, dragToTable);
    // A clear sheet over the table's buttons, 740 by 230 around (540, 625). As a child of the
    // overlay it is there only while this hint is shown.
    Panels::Sheet(Panels::Group(blocked, "Blocker", Place::BottomLeft(kTableButtons.Center(), kTableButtons.Size())),
                  kClear);
    builder.Add<TapSliderTutorial>(TapSlider, {"TAP TO TRADE", kOverTable, kFirstCard, 0, 1, 4});
    builder.Add<WantMoreTutorial>(WantMore, {"ASK FOR MORE!", kOverTable, kMoreButton});
    builder.Add<AcceptTutorial>(Accept, {"TAKE THE DEAL!", kOverTable, kApproveButton});

    builder.Add<DefaultTapTutorial>(Tap, {"Tap To Play"});
    // The leading colons pick the class, since the using enum above brings in an enumerator of the
    // same name.
    builder.Add<::TapToPop>(TapToPop, {"Tap To Pop", 240, {660, 740}});
    builder.Add<DefaultTapTutorial>(TapToPopDice, {"Tap To Pop", 200, {480, 730}});
    builder.Add<DefaultTapTutorial>(HoldToPour, {"Hold To Pour", 230, {760, 560}});
    builder.Add<DragTutorial>(Drag, {"Drag To Play"});
    builder.Add<DragTutorial>(DragToRemove, {"Drag To Remove", 230});
    builder.Add<DragTutorial>(DragToRotate, {"Drag To Spin", 660, {540, 1080}});
    builder.Add<DefaultTapTutorial>(DragToScale, {"Hold To Squish", 660, {540, 1080}});
    builder.Add<DragToMatchTutorial>(DragToMatch, {"Drag to Match", 190});
    // Beside the caption: over the belt, the hand would point at whole toys too.
    builder.Add<TapToBurnTutorial>(TapToBurn, {"Tap to Burn", 230, {850, 310}});

    GameObject& uiBlocker = Panels::Sheet(canvas, kClear).GetObject();
    uiBlocker.SetActive(false);
    canvas.Add<TutorialController>({.tutorialDictionary = std::move(builder.hints), .uiBlockerTutorial = uiBlocker});
}
