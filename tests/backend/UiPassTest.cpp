/*
 * Draws UI into an offscreen view and compares single pixels with the colours expected there. A
 * test builds objects on the fixture's screen, calls Draw to capture the picture, and asks At for
 * points in screen units. After a change it has to call Draw again, since At reads the last
 * capture.
 */
#include "backend/window/OffscreenView.h"
#include "engine/assets/Texture.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kPaper{255, 255, 255, 255};

class UiPassTest : public UiTest {
protected:
    UiPassTest() { screen.Add<Image>({}); }

    void Draw() { _pixels = _view.Capture(); }
    // A pixel covers two screen units each way. Screen y counts up from the bottom and captured
    // rows count down from the top, so (50, 380) is column 25 in the row 190 above the last.
    Rgba8 At(glm::ivec2 screenPoint) const {
        return _pixels[(OffscreenView::kSize.y - 1 - screenPoint.y / 2) * OffscreenView::kSize.x + screenPoint.x / 2];
    }

private:
    OffscreenView _view;
    std::vector<Rgba8> _pixels;
};

TEST_F(UiPassTest, DrawsPicturesUprightAndClippedAndShapesAndLettersWithTheirOutlines) {
    const auto picture = std::make_shared<Texture>(1, 4, std::vector{kRed, kRed, kBlue, kBlue});
    GameObject& window = AddArea(screen, "Window", {{0, 0}, {100, 400}}).Add<RectClip>().GetObject();
    AddArea(window, "Picture", {{0, 0}, {200, 400}}).Add<Image>({.sprite = picture, .keepAspect = false});
    // The point (410, 10) lies about 127 from the corner's centre at (500, 100), beyond the radius
    // of 100, while (410, 300) lies 10 inside the edge and so in the outline.
    const ShapeStyle style{.radius = 100, .outline = {0, 0, 1}, .outlineWidth = 20, .face = Color{1, 0, 0}};
    AddArea(screen, "Shape", {{400, 0}, {1000, 600}}).Add<Shape>({.style = style});
    AddArea(screen, "Letter", {{0, 800}, {1080, 1400}})
        .Add<Text>({.text = "I", .format = {.size = 400}, .ink = {Color{1, 0, 0}, {0, 0, 1}}});
    Draw();

    const std::pair<glm::ivec2, Rgba8> expected[] = {
        {{50, 380}, kRed},   {{50, 20}, kBlue},    {{150, 20}, kPaper},    // Picture: top, bottom, cut off.
        {{700, 300}, kRed},  {{410, 300}, kBlue},  {{410, 10}, kPaper},    // Shape: face, outline, corner.
        {{540, 1100}, kRed}, {{600, 1100}, kBlue}, {{660, 1100}, kPaper},  // Letter: stroke, outline, beside.
    };
    for (const auto& [point, color] : expected) EXPECT_EQ(At(point), color) << point.x << "," << point.y;

    picture->EditPixels()[0] = kBlue;
    Draw();
    EXPECT_GT(At({50, 398}).b, 240);
}

TEST_F(UiPassTest, ShowsMorePicturesThanTheAtlasHoldsAtFullSize) {
    constexpr int kCount = 24;
    const auto colorOf = [](int i) { return Rgba8{static_cast<uint8_t>(i * 10), 0, 0, 255}; };
    for (int i = 0; i < kCount; ++i) {
        const auto picture = std::make_shared<Texture>(512, 512, colorOf(i));
        AddArea(screen, "Picture", {{0, i * 30}, {1000, i * 30 + 1000}}).Add<Image>({.sprite = picture});
    }
    Draw();
    // Each picture starts 30 above the one before and covers it from there up, so picture i shows
    // at least from i * 30 to i * 30 + 30 and is sampled in the middle of that strip.
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(At({500, i * 30 + 15}), colorOf(i)) << i;
}

}  // namespace
