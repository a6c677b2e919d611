/*
 * Checks on a bare screen that a pressed button shrinks without losing its click, and that its
 * icon and amount stay on the plate.
 */
#include "engine/scene/Time.h"
#include "engine/ui/UiTest.h"
#include "scenes/kit/Kit.h"

namespace {

using ButtonsTest = UiTest;

TEST_F(ButtonsTest, SquashesWithoutSlippingFromUnderThePointerAndSpringsBackWhilePaused) {
    // Stops scaled time, so the spring back has to run on real time.
    Time::SetScale(0);
    const ButtonParts parts = Buttons::Main(screen, "Go", Place::BottomLeft({200, 100}, {400, 200}), "Go");
    int clicks = 0;
    parts.button->Clicked.Subscribe(screen, [&] { ++clicks; });

    // The face is 200 high and reaches down to 0, so the press is 2 units inside its edge.
    // Squashed below 190 around its centre, it ends above that point, yet the release must count
    // as a click.
    Press({200, 2});
    EXPECT_LT(OnScreen(*parts.face).Height(), 190);
    Release();
    StepSeconds(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(OnScreen(*parts.face).Height(), 200);
}

TEST_F(ButtonsTest, ContentStaysOnThePlateWhenItGrows) {
    const ButtonParts parts =
        Buttons::Make(screen, "Claim", Place::Sized({500, 160}), {.icon = "video", .text = "Claim", .amount = "1"});
    parts.amount->SetText("999.999.999");
    StepFrames();

    const Rect plate = OnScreen(*parts.face);
    const Transform& amount = parts.amount->GetTransform();
    EXPECT_GT(OnScreen(parts.icon->GetObject()).min.x, plate.min.x);
    // The end of the laid out text is in the label's own space and has to be transformed before it
    // can be compared with the plate.
    EXPECT_LT(amount.TransformPoint({parts.amount->Layout().end, 0}).x, plate.max.x);
}

}  // namespace
