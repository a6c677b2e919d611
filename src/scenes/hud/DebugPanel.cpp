/*
 * Builds a debug button and the panel it opens, with one row for each option that exists at that
 * moment. An option with an action becomes a button that runs it, and the others become a
 * NumberRow with minus and plus buttons. Steps go through the option's own getter and setter, so
 * the row holds no value of its own.
 */
#include "scenes/hud/DebugPanel.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/LinearLayout.h"
#include "game/ui/debug/DebugOptions.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

namespace {

constexpr Vec2 kRowSize{880, 84};

/// Shows a number option, and steps it.
class NumberRow : public Component {
public:
    struct Setup {
        DebugOption option;
        Ref<Text> value;
    };

    explicit NumberRow(Setup setup) : _setup(std::move(setup)) {}

    void Step(int direction) {
        const DebugOption& option = _setup.option;
        // Stops at the limits: with a maximum of 10 and an increment of 2, a step up from 9 gives
        // 10. The minimum must not exceed the maximum, or std::clamp has undefined behaviour.
        option.set(std::clamp(option.get() + direction * option.increment, option.minimum, option.maximum));
        Refresh();
    }

private:
    // Lets the row follow option changes that it did not make itself.
    void Awake() override { DebugOptions::Current().PropertyChanged.Subscribe(this, &NumberRow::Refresh); }
    // The panel starts hidden, so the number is read afresh whenever the row is shown.
    void OnEnable() override { Refresh(); }
    // Seven significant digits hide float noise, so 0.1f reads 0.1; from ten million on, the text
    // turns to exponent form.
    void Refresh() { _setup.value->SetText(fmt::format("{:.7g}", _setup.option.get())); }

    Setup _setup;
};

void AddRow(GameObject& list, const DebugOption& option) {
    if (option.action) {
        Buttons::Main(list, option.name, Place::Sized(kRowSize), option.name, Skins::kPurple)
            .button->Clicked.Subscribe(list, option.action);
        return;
    }
    GameObject& row = Panels::Group(list, option.name, Place::Sized(kRowSize));
    Labels::Plain(row, Place::Left({240, 0}, {460, 70}), option.name, TextSize::kLabel, Palette::kInk, TextAlign::Left);
    auto& number = row.Add<NumberRow>({option, Labels::Plain(row, Place::Right({-200, 0}, {190, 70}), "")});
    // Puts minus at -350 and plus at -50, on either side of the number at -200.
    for (const int direction : {-1, 1}) {
        const std::string sign = direction > 0 ? "+" : "-";
        Buttons::Main(row, option.name + sign, Place::Right({-200 + 150 * direction, 0}, {100, 84}), sign, Skins::kBlue)
            .button->Clicked.Subscribe(number, [&number, direction] { number.Step(direction); });
    }
}

}  // namespace

void BuildDebugPanel(GameObject& root) {
    Canvas& canvas = Canvas::Create(root, "Debug", CanvasOrder::kDebug);
    const ButtonParts open = Buttons::Main(canvas, "Debug", Place::Left({40, 0}, {100, 70}), "DBG", Skins::kGrey);

    GameObject& panel = Panels::Sheet(canvas).GetObject();
    panel.SetActive(false);
    const auto dialog = Panels::Dialog(panel, {.title = "Debug", .size = {960, 1560}, .ribbon = Skins::kPurple});
    GameObject& list =
        *Panels::List(dialog.body, "Options", Place::Inside({.left = 20, .right = 20, .top = 130, .bottom = 50}))
             .content;
    // Grows the content with its rows, which gives the list something to scroll.
    list.Add<LinearLayout>({.axis = Axis::Vertical, .spacing = 16, .fitContent = true});
    for (const DebugOption& option : DebugOptions::Current().All()) AddRow(list, option);

    open.button->Clicked.Subscribe(panel, [&panel] { panel.SetActive(true); });
    dialog.close->Clicked.Subscribe(panel, [&panel] { panel.SetActive(false); });
}
