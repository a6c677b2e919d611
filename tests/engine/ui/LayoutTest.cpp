/*
 * Checks where rectangles end up, first from anchors, offsets and transforms alone and then under
 * linear and grid layouts. Layouts are worked out when a frame is stepped, so the layout cases
 * change the tree, step, and only then read sizes and positions. The expected numbers follow from
 * a screen of 1080 by 1920 and from the paddings, spacings and cell sizes given in each case.
 */
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"

namespace {

using LayoutTest = UiTest;

constexpr Rect kCell{{0, 0}, {100, 50}};

TEST_F(LayoutTest, ChildrenKeepTheirAnchorsWhenTheParentIsResized) {
    RectTransform& parent = RectTransform::Create(screen, "Parent", {.size = {200, 200}});
    RectTransform& inner = RectTransform::Create(parent.GetObject(), "Inner", kFillParent);
    inner.SetOffsetMin({20, 0});
    RectTransform& corner = RectTransform::Create(
        inner.GetObject(), "Corner",
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-10, -10}, .size = {30, 30}});

    // The parent stays centred on (540, 960) and now spans 340 to 740 and 660 to 1260. Inner keeps
    // its inset of 20 on the left, and Corner stays 10 inside the top right corner.
    parent.SetSizeDelta({400, 600});
    EXPECT_EQ(inner.WorldRect(), (Rect{{360, 660}, {740, 1260}}));
    EXPECT_EQ(corner.WorldRect(), (Rect{{700, 1220}, {730, 1250}}));
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-10, -10));
}

TEST_F(LayoutTest, TransformAndAnchoredPositionAreOnePlace) {
    RectTransform& rect =
        RectTransform::Create(screen, "Box", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .size = {200, 20}});
    rect.GetTransform().SetPosition({300, 1000, 0}).SetLocalEulerAngles({0, 0, 90}).SetLocalScale(2);
    // The anchor is the screen's top left corner, so y is 1000 - 1920.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(300, -920));
    // Turned by 90 degrees and doubled, the box reaches 20 to either side of its centre and 200 up
    // and down. So 10 across and 190 up is inside, while 30 across is not.
    EXPECT_TRUE(rect.Contains({310, 1190}));
    EXPECT_FALSE(rect.Contains({330, 1000}));

    UiTweens::AnchorMoveY(rect, -20, 0.1f);
    StepSeconds(0.2f);
    // 20 below the top edge: 1920 - 20.
    EXPECT_EQ(rect.GetTransform().Position(), Vec3(300, 1900, 0));
}

TEST_F(LayoutTest, RowFollowsItsChildrenButLeavesAMovedOneAlone) {
    RectTransform& row = RectTransform::Create(
        screen, "Row", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {0, 100}});
    row.GetObject().Add<LinearLayout>({.spacing = 10, .padding = {.left = 5, .right = 15}, .fitContent = true});
    GameObject& first = AddArea(row.GetObject(), "First", kCell);
    GameObject& second = AddArea(row.GetObject(), "Second", kCell);
    GameObject& third = AddArea(row.GetObject(), "Third", kCell);
    StepFrames();
    // Padding 5 + 15, three cells of 100 and two gaps of 10.
    EXPECT_EQ(row.Width(), 340);
    EXPECT_EQ(OnScreen(third), (Rect{{225, 25}, {325, 75}}));

    second.SetActive(false);
    third.GetTransform().SetAsFirstSibling();
    StepFrames();
    // The hidden child gives up both its cell and its gap: 20 + 200 + 10.
    EXPECT_EQ(row.Width(), 230);
    // Third now comes first and takes 5 to 105, and the gap of 10 follows.
    EXPECT_EQ(OnScreen(first).min.x, 115);

    // Nothing in the row changes here, so the layout must not run again and pull the child back
    // into line.
    first.GetTransform().SetPosition({700, 700, 0});
    AddArea(screen, "Unrelated", kCell);
    StepFrames();
    EXPECT_EQ(OnScreen(first).Center(), Vec2(700, 700));

    first.DestroyImmediate();
    StepFrames();
    EXPECT_EQ(row.Width(), 120);
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
    GameObject& column = AddArea(screen, "Column", {{0, 0}, {400, 1000}});
    column.Add<LinearLayout>({.axis = Axis::Vertical, .alignment = {0, 1}});
    // Starts with no height. The column can only place the text once the grid has found its own
    // height, which has to happen within the same frame.
    GameObject& grid = AddArea(column, "Grid", {{0, 0}, {400, 0}});
    grid.Add<GridLayout>({.columns = 2, .cellSize = {100, 80}, .spacing = {20, 10}, .fitContent = true});
    for (const char* name : {"A", "B", "C"}) AddArea(grid, name, kCell);
    Text& text = AddArea(column, "Text", {}).Add<Text>({.text = "Total"});
    StepFrames();

    // Two columns take 100 + 20 + 100 and are centred in 400, so they start at 90. Two rows take
    // 80 + 10 + 80, so the grid ends at 1000 - 170 = 830.
    EXPECT_EQ(OnScreen(grid.GetTransform().Child(2).GetObject()), (Rect{{90, 830}, {190, 910}}));
    const Vec2 size = text.PreferredSize();
    EXPECT_NEAR(text.GetTransform().Position().x, size.x / 2, 0.01f);
    EXPECT_NEAR(text.GetTransform().Position().y, 830 - size.y / 2, 0.01f);
}

}  // namespace
