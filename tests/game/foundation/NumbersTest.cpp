/*
 * Checks how large numbers are shortened, calculated and animated. The formatting and arithmetic
 * tests run through tables that pair a value with its expected text, which makes rounding and
 * normalising visible in one comparison. The animator tests advance time and look at the value on
 * its way, after its end and when a new target interrupts it.
 */
#include "engine/ui/Text.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/KiloFormatter.h"
#include "game/foundation/NumberAnimator.h"
#include "game/foundation/ScientificNumberAnimator.h"
#include "support/RuntimeTest.h"

namespace {

using Big = ScientificFloat;

TEST(KiloFormatterTest, GroupsThousandsThenTruncatesToOneDecimal) {
    // Up to four digits are grouped in full, and from 10'000 a suffix takes over. Digits are cut
    // off, so 999'999 stays 999.9K and doesn't become 1000K, and a zero decimal is dropped. The
    // lowest 64-bit value is listed because its positive counterpart doesn't fit the type.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {9'999, "9.999"},
        {-5'000, "-5.000"},
        {10'000, "10K"},
        {-12'345, "-12.3K"},
        {999'999, "999.9K"},
        {1'099'999, "1M"},
        {2'147'483'647, "2.1B"},
        {1'500'000'000'000, "1.5T"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372T"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(KiloFormatter::KiloFormat(number), text);
}

TEST(ScientificFloatTest, ArithmeticStaysNormalised) {
    // A result keeps one digit before the point: 25 with power 1 becomes 2.5E+2. Adding 3 to 5E+40
    // is lost in the precision, and a product beyond the largest power stays at the maximum.
    // Parsing plain digits cuts them off (1.23456), while the constructor's value is shown rounded
    // (1.234568).
    const std::pair<Big, const char*> cases[] = {
        {Big(), "0E+0"},
        {Big(25, 1), "2.5E+2"},
        {Big(12'345'678), "1.234568E+7"},
        {Big(5, 40) + 3, "5E+40"},
        {Big(3) - Big(5, 40), "-5E+40"},
        {Big(1) - 1, "0E+0"},
        {Big(1.5) - 1, "5E-1"},
        {Big(600) + 900, "1.5E+3"},
        {Big(-40) * 50, "-2E+3"},
        {Big(1) / 8, "1.25E-1"},
        {Big(5) % 7, "5E+0"},
        {Big(0) / 0, "0E+0"},
        {Big::MaxValue() * 100, "9.99999E+2147483647"},
        {Extensions::ParseScientificFloat("1234567"), "1.23456E+6"},
        {Extensions::ParseScientificFloat("many"), "0E+0"},
        {Extensions::ParseScientificFloatString("2e-4"), "2E-4"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);

    EXPECT_NEAR(Extensions::ToDouble(Big(100) % 7), 2, 1e-4);
    // A mantissa below 1 with an explicit power is refused, although 25 with power 1 above is
    // normalised.
    EXPECT_THROW(Big(0.5f, 0), std::invalid_argument);
    EXPECT_THROW(Big(1) / 0, std::domain_error);
    EXPECT_THROW(Extensions::ParseScientificFloatString("12"), std::invalid_argument);
    EXPECT_TRUE(Big(999) < Big(1000));
    // Zero has power 0 and 0.5 is 5E-1, so zero compares as the larger.
    EXPECT_TRUE(Big::Zero() > Big(0.5));  // The power decides.
}

TEST(ScientificFloatTest, ShortTextTakesASuffixForEachThousand) {
    // Here the text is rounded to two decimals, 1'239 giving 1.24k. After the single letters, 1e15
    // starts the pairs at aa; 1e93 is 26 thousands further on, which leads past az to ba.
    const std::pair<Big, const char*> cases[] = {
        {0, "0"},         {999, "999"},    {1000, "1k"},  {12'300, "12.3k"},
        {1'239, "1.24k"}, {2.5e9, "2.5b"}, {1e15, "1aa"}, {1e93, "1ba"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Extensions::Beautify(value), text);
}

TEST(NumberAnimatorTest, ClimbsEvenlyFallsAtOnceAndStopsAtItsTarget) {
    NumberAnimator number;
    number.InitializeValue(100);
    number.UpdateValue(200);
    number.Step(0.25f);
    EXPECT_EQ(number.CurrentValue(), 150);
    // A step longer than the rest of the climb ends on the target and doesn't overshoot.
    number.Step(1);
    EXPECT_EQ(number.CurrentValue(), 200);

    number.UpdateValue(100);
    for (int frame = 0; frame < 3; ++frame) {
        number.Step(0.1f);
        EXPECT_EQ(number.CurrentValue(), 100);
    }
}

using ScientificNumberAnimatorTest = RuntimeTest;

TEST_F(ScientificNumberAnimatorTest, AnInterruptedRollCompletesWithTheNext) {
    Text& label = RectTransform::Create(Scene::Create("Root"), "Label", {}).GetObject().Add<Text>({});
    ScientificNumberAnimator number(label, 1000);
    int completed = 0;
    number.UpdateValue(9000, 1, [&] { ++completed; });
    StepSeconds(0.5f);
    EXPECT_NEAR(Extensions::ToDouble(number.GetValue()), 5000, 200);

    // Replaces the first roll halfway. Its callback still has to come, so together with this
    // roll's own the count reaches 2.
    number.UpdateValue(2e6, 0, [&] { ++completed; });
    StepSeconds(1);
    EXPECT_EQ(label.GetText(), "2m");
    EXPECT_EQ(completed, 2);
}

}  // namespace
