/*
 * Pins down the exact results of the engine's value helpers: number text, rounding, angles, random
 * ranges, GUIDs, dates and JSON. Each test stands alone and shares no state; inputs sit at the
 * edges where a plain implementation would round, overflow or reorder.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

TEST(Values, NumbersHaveOneTextForm) {
    EXPECT_EQ(ToText(0.1f), "0.1");
    // A float shows seven significant digits and a double fifteen.
    EXPECT_EQ(ToText(1.0f / 3), "0.3333333");
    EXPECT_EQ(ToText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(ToText(1e7f), "1E+07");
    EXPECT_EQ(ParseFloat(" +1.5E+02 "), 150.0f);
    EXPECT_EQ(ParseBool("TRUE "), true);
    // 2147483648 is one more than an int can hold, so it is refused and not clamped.
    for (const char* bad : {"", "1,5", "1.5", "2147483648", "0x10", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1 2"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Values, RoundingIsHalfToEvenAndSaturates) {
    // Both are ties: 2.5 goes down to 2 and 37.5 up to 38, the even neighbours.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(37.5), 38);
    EXPECT_EQ(TruncateToInt(1e30), INT32_MAX);
    EXPECT_EQ(TruncateToLong(-1e30), INT64_MIN);
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
}

TEST(Values, EulerAnglesAreLeftHandedAndComeBack) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // At a pitch of 90 yaw and roll turn about the same axis, so the last case comes back only if
    // the whole turn is given to yaw.
    for (const Vec3& angles : {Vec3(30, 200, 75), Vec3(300, 10, 350), Vec3(90, 45, 0)}) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f);
    }
}

TEST(Values, RandomRangesKeepTheirBoundsAndTheirSeed) {
    RandomStream random(5489);
    // The remainder of that number by 1000 is 30.
    EXPECT_EQ(random.Range(0, 1000), 30);  // The engine's first number is 14514284786278117030.
    EXPECT_EQ(random.Range(7, 7), 7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
    // The upper bound is left out, yet the empty range 7 to 7 above still gives 7.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(Values, GuidsReadTheirUsualForms) {
    const std::string text = "0f8fad5b-d9cb-469f-a165-70867728950e";
    for (const std::string& form : {text, "{" + ToUpper(text) + "}", ReplaceAll(text, "-", "")}) {
        EXPECT_EQ(Guid::ParseOrEmpty(form).ToString(), text);
    }
    // One digit too many, letters that are not hexadecimal, and 36 characters without dashes.
    for (const std::string& bad : {text + "0", ReplaceAll(text, "f", "g"), ReplaceAll(text, "-", "0")}) {
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    }
}

TEST(Values, DatesStayInTheCalendar) {
    const CalendarDay day = DateTime::FromUnixMilliseconds(1'709'210'096'000).Day();
    // A leap day, and a Thursday: weekdays count from Sunday as 0.
    EXPECT_EQ(std::tuple(day.year, day.month, day.day, day.weekday), std::tuple(2024, 2, 29, 4));
    EXPECT_EQ(DateTime::FromDate(1, 1, 1), DateTime::Min());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX), DateTime::Max());
    EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(-1e300), DateTime::Min());
}

TEST(Values, JsonKeepsOrderAndIntegersAndRefusesDeepNesting) {
    // The integer is 2^53 + 1, which a double can't hold. The brackets inside the string, after an
    // escaped quote, must not count as nesting.
    const std::string text = R"({"z":9007199254740993,"a":[1.0,"[\"["]})";
    EXPECT_EQ(WriteJson(ParseJson(text).value()), text);
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(ParseJson("<html>"));
}

TEST(Values, JsonObjectsOfManyMembersKeepOrderAndTheLastOfTwins) {
    // Many more members than are searched in turn, in falling order, each key twice.
    std::string text = "{";
    for (const int round : {0, 1}) {
        // The second round overrides the first, so k99 ends as 1099.
        for (int key = 99; key >= 0; --key) text += fmt::format(R"("k{}":{},)", key, round * 1000 + key);
    }
    text.back() = '}';
    Json object = ParseJson(text).value();

    std::string odd = "{";
    for (int key = 99; key >= 0; --key) {
        if (key % 2) odd += fmt::format(R"("k{}":{},)", key, 1000 + key);
    }
    EXPECT_EQ(object.size(), 100u);
    for (int key = 0; key < 100; key += 2) EXPECT_EQ(object.erase(fmt::format("k{}", key)), 1u);
    EXPECT_EQ(WriteJson(object), odd.substr(0, odd.size() - 1) + "}");

    Json copy = object;
    copy["k0"] = 0;
    copy.erase("k99");
    // k0 was erased before, so setting it in the copy appends it at the end. With k99 gone k97
    // comes first, and the size goes from 50 to 51 and back.
    EXPECT_EQ(std::tuple(copy.size(), copy.begin().key(), (--copy.end()).key()), std::tuple(50u, "k97", "k0"));
    for (int key = 0; key < 100; ++key) {
        // The original must not see the changes to its copy: it still has k99 and still lacks k0.
        EXPECT_EQ(object.contains(fmt::format("k{}", key)), key % 2 == 1) << key;
        if (key % 2 && key != 99) {
            EXPECT_EQ(copy.at(fmt::format("k{}", key)), 1000 + key) << key;
        }
    }
}

}  // namespace
