/*
 * Drives scroll views, toggles, sliders and text inputs with simulated pointer and key input and
 * checks the state they settle in. Input is acted on when a frame is stepped, so what happens
 * between two steps counts as one frame. The scroll view cases share a fixture that counts clicks
 * on the scrolled content, while the other cases build their controls directly on the screen.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using ControlsTest = UiTest;

/// A window 1000 high on content 3000 high, which is one big button.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        row.Clicked.Subscribe(row, [this] { ++clicks; });
    }

    // Leaves the pointer down, so the caller decides when to release. Each move takes one frame,
    // which makes the step a speed: Drag(200, 20, 10) ends at 400, having moved up 20 a frame.
    void Drag(float fromY, float step, int frames) {
        Press({200, fromY});
        for (int frame = 1; frame <= frames; ++frame) MoveTo({200, fromY + step * frame});
    }

    // The three references are initialised in this order, and the later ones need the earlier.
    GameObject& window = AddArea(screen, "Window", {{0, 0}, {400, 1000}});
    // From -2000 to 1000, the content's top is level with the window's at offset 0. A larger
    // offset moves the content up.
    Button& row = AddBox(window, "Content", {{0, -2000}, {400, 1000}}).Add<Button>();
    ScrollView& view = window.Add<ScrollView>({.content = row.GetRectTransform()});
    int clicks = 0;
};

TEST_F(ScrollViewTest, TapClicksTheRowAndDragScrollsIt) {
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);

    Drag(200, 20, 10);
    EXPECT_FALSE(row.IsPressed());
    // Holding still lets the speed of the drag die away. Released at once, the view would coast on
    // past 200, as in the next test.
    StepSeconds(0.5f);
    Release();
    StepSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view.Offset(), 200, 1);
}

TEST_F(ScrollViewTest, FlingCoastsToRestEvenWhileTheGameStandsStill) {
    Time::SetScale(0);
    Drag(200, 20, 10);
    Release();
    EXPECT_TRUE(view.IsScrolling());
    ASSERT_TRUE(StepUntil([&] { return !view.IsScrolling(); }, 5));
    // The drag itself accounts for only 200 of this.
    EXPECT_GT(view.Offset(), 500);
}

TEST_F(ScrollViewTest, ATapStaysWithWhatWasPressedWhileTheContentMovesByItself) {
    std::vector<std::string> clicked;
    const auto addCard = [&](const char* name, float top) {
        Button& card = AddBox(row.GetObject(), name, {{0, top - 200}, {400, top}}).Add<Button>();
        card.Clicked.Subscribe(card, [&, name] { clicked.emplace_back(name); });
    };
    addCard("Top", 3000);
    addCard("Next", 2800);
    const Vec2 finger{200, 900};  // Over the top card, until the content is moved.

    Press(finger);
    // Moves the content up by 200, which puts Next under the finger. The click still goes to Top,
    // where the press began.
    view.SetOffset(200);
    Release();
    EXPECT_THAT(clicked, ElementsAre("Top"));

    // The offset is still 200, so this press lands on Next.
    Press(finger);
    view.SetOffset(0);
    AddBox(screen, "Popup", {{0, 0}, {400, 1000}});
    Release();
    EXPECT_THAT(clicked, ElementsAre("Top")) << "the popup came over the cards";
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, SpringsBackFromBothEnds) {
    Drag(900, -80, 10);
    // The finger went down by 800, but beyond the end the content follows only part of the way.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Release();
    StepSeconds(1.5f);
    EXPECT_NEAR(view.Offset(), 0, 0.01f);

    // Covers 800 of the 2000 the content can travel; the speed of 200 a frame has to carry it the
    // rest of the way.
    Drag(100, 200, 4);
    Release();
    StepSeconds(3);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-4f);
    EXPECT_FALSE(view.IsScrolling());
}

TEST_F(ControlsTest, GroupedTogglesKeepExactlyOneOn) {
    ToggleGroup& group = screen.Add<ToggleGroup>();
    Toggle& left = AddBox(screen, "Left", {{0, 0}, {100, 100}}).Add<Toggle>({.isOn = true, .group = group});
    Toggle& right = AddBox(screen, "Right", {{100, 0}, {200, 100}}).Add<Toggle>({.group = group});
    std::vector<bool> leftChanges;
    left.ValueChanged.Subscribe(left, [&](bool on) { leftChanges.push_back(on); });

    Tap({150, 50});
    // Tapping the toggle that is already on must neither turn it off nor report another change of
    // Left.
    Tap({150, 50});
    EXPECT_TRUE(right.IsOn());
    EXPECT_THAT(leftChanges, ElementsAre(false));
}

TEST_F(ControlsTest, SliderFollowsThePointerWithinItsTrack) {
    GameObject& track = AddBox(screen, "Track", {{100, 0}, {500, 50}});
    GameObject& handle = RectTransform::Create(track, "Handle", {.size = {20, 50}}).GetObject();
    Slider& slider = track.Add<Slider>({.handle = handle.Get<RectTransform>()});
    Press({200, 20});
    // The track is 400 wide from 100, so 200 gives (200 - 100) / 400.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    // Beyond the track both ways: the value stops at 1 and the handle's centre at the track's end.
    MoveTo({900, 300});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(OnScreen(handle).Center().x, 500);
}

TEST_F(ControlsTest, InputTakesWholeCharactersUpToItsLimitWhileEditing) {
    GameObject& field = AddBox(screen, "Field", {{0, 0}, {400, 100}});
    Text& label = AddArea(field, "Label", {{0, 0}, {400, 100}}).Add<Text>({});
    TextInput& input = field.Add<TextInput>({.label = label, .characterLimit = 5});
    std::vector<std::string> results;
    input.EditingEnded.Subscribe(input, [&](const std::string& text) { results.push_back(text); });

    // Nothing is being edited yet, so this text is lost, and the tap outside reports no result.
    Input::Type("unheard");
    Tap({900, 900});
    Tap({50, 50});
    Input::Type("<b>\néüx");
    StepFrames();
    // The limit counts characters, not bytes. The tag is shown as typed and uses up three, é and ü
    // the other two; the line feed is dropped and the x no longer fits.
    EXPECT_EQ(label.PlainText(), "<b>éü");
    Input::PressKey(Key::Backspace);
    Tap({900, 900});
    EXPECT_THAT(results, ElementsAre("<b>é"));
}

TEST_F(ControlsTest, InputTakesEveryKeystrokeOfAFrameInTheirOrder) {
    struct Case {
        const char* start;
        // At 0 the length is not limited.
        int limit;
        const char* keystrokes;  ///< All in one frame; a backspace or line feed is that key.
        const char* result;
    };
    const Case cases[] = {
        {"", 0, "ab\bcd\b\bé", "aé"},
        {"Whiskers99", 0, "\b\b\b\b\b\b\b\b", "Wh"},
        {"abc", 3, "x\by", "aby"},        // The x finds the field full; the backspace then makes room for the y.
        {"ok", 0, "\b\b\bgo\nzz", "go"},  // What follows Enter is not for the field.
    };
    GameObject& field = AddBox(screen, "Field", {{0, 0}, {400, 100}});
    Text& label = AddArea(field, "Label", {{0, 0}, {400, 100}}).Add<Text>({});
    TextInput& input = field.Add<TextInput>({.label = label});
    std::vector<std::string> ended;
    input.EditingEnded.Subscribe(input, [&](const std::string& text) { ended.push_back(text); });

    for (const Case& test : cases) {
        input.SetCharacterLimit(test.limit);
        input.SetText(test.start);
        Tap({50, 50});
        // Goes byte by byte, so the two bytes of é arrive in separate calls and have to be joined
        // again by the input.
        for (const char key : std::string_view(test.keystrokes)) {
            if (key == '\b' || key == '\n') {
                // Relies on these two keys having their character codes as values.
                Input::PressKey(static_cast<Key>(key));
            } else {
                Input::Type(std::string(1, key));
            }
        }
        StepFrames();
        EXPECT_EQ(input.GetText(), test.result) << test.keystrokes;
        // Leaves the field idle for the next case. After Enter the editing is already over, and
        // this must not report a second result.
        input.EndEditing();
    }
    EXPECT_THAT(ended, ElementsAre("aé", "Wh", "aby", "go"));
}

}  // namespace
