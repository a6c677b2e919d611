/*
 * Paints the scene into a draw list and inspects the geometry instead of pixels. Shapes are
 * checked by adding up the area of the triangles in a region, which does not depend on how an
 * image is cut into triangles as long as none crosses the region's edge. Batches, clips and vertex
 * colours are read straight from the list.
 */
#include "engine/assets/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/paint/UiDrawList.h"

namespace {

using PaintTest = UiTest;

UiDrawList Painted() {
    UiDrawList list;
    UiScene().Paint(list, 1);
    return list;
}

/// The area of the list's triangles whose centres lie in the region.
float AreaIn(const UiDrawList& list, const Rect& region) {
    // A triangle counts in full or not at all, so a region's edges should run along the edges of
    // the painted shape.
    float area = 0;
    for (size_t i = 0; i < list.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return list.vertices[list.indices[i + n]].position; };
        // The determinant is twice the signed area; its sign depends on the winding and is dropped
        // below.
        const float twice = glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)));
        if (region.Contains((corner(0) + corner(1) + corner(2)) / 3.0f)) area += std::abs(twice) / 2;
    }
    return area;
}

TEST_F(PaintTest, FillShowsItsShareOnTheRightSide) {
    Image& image = AddArea(screen, "Image", {{0, 0}, {100, 100}}).Add<Image>({});
    // The image covers 10000. The vertical case shows the band from 0.6 to 0.8, a fifth of it. The
    // radial quarter is the upper right one, and 0.875 leaves out an eighth, which is 1250.
    const struct {
        Fill fill;
        Rect region;
        float area;
    } cases[] = {
        {{FillMethod::Horizontal, 0.3f}, {{0, 0}, {30, 100}}, 3000},
        {{FillMethod::Vertical, 0.8f, 0.6f}, {{0, 60}, {100, 80}}, 2000},
        {{FillMethod::Radial, 0.25f}, {{50, 50}, {100, 100}}, 2500},
        {{FillMethod::Radial, 0.875f}, {{0, 0}, {100, 100}}, 8750},
        {{FillMethod::Radial, 0}, {}, 0},
    };
    for (const auto& [fill, region, area] : cases) {
        image.SetFill(fill);
        EXPECT_NEAR(AreaIn(Painted(), region), area, 1);
        // The same area over the whole screen means that nothing was painted outside the region.
        EXPECT_NEAR(AreaIn(Painted(), {Vec2(0), kScreenSize}), area, 1);
    }
}

TEST_F(PaintTest, SlicedImageKeepsItsCornersAndAspectImageItsShape) {
    const auto sprite = std::make_shared<Texture>(40, 20);
    AddArea(screen, "Sliced", {{0, 0}, {300, 100}}).Add<Image>({.sprite = sprite, .border = 8});
    AddArea(screen, "Fitted", {{500, 0}, {600, 100}}).Add<Image>({.sprite = sprite});
    // The corner stays 8 by 8, as the border says, however far the image is stretched.
    EXPECT_FLOAT_EQ(AreaIn(Painted(), {{292, 92}, {300, 100}}), 64);
    // A sprite twice as wide as high fills 100 by 50 of the square.
    EXPECT_FLOAT_EQ(AreaIn(Painted(), {{500, 0}, {600, 100}}), 5000);
}

TEST_F(PaintTest, GroupsMultiplyAlphaAndOnlyAClipSplitsTheBatch) {
    screen.Add<CanvasGroup>({.alpha = 0.5f});
    AddArea(screen, "A", {{0, 0}, {50, 50}}).Add<Image>({});
    GameObject& window = AddArea(screen, "Window", {{0, 0}, {100, 100}}).Add<Image>({}).GetObject();
    window.Add<RectClip>();
    // Lies wholly outside the window's clip and must add no triangles.
    AddArea(window, "Far", {{0, 900}, {50, 950}}).Add<Image>({});
    AddArea(window, "Near", {{0, 0}, {500, 50}}).Add<Image>({}).GetObject().Add<CanvasGroup>({.alpha = 0.5f});

    const UiDrawList list = Painted();
    // A and the window's own image share the first batch; the clip applies only to what is inside
    // the window.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[1].clip, OnScreen(window));
    // One quad, which is Near alone.
    EXPECT_EQ(list.batches[1].indexCount, 6u);
    // Near is painted last, and its own 0.5 is multiplied by the screen's 0.5. Alpha sits in the
    // vertices, so it needs no batch of its own.
    EXPECT_EQ(list.vertices.back().color.a, 0.25f);
}

}  // namespace
