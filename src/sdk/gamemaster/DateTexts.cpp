/*
 * Writes dates in two fixed forms and reads the long one back. Month names are matched exactly,
 * capitals included, and bad text gives nothing instead of throwing.
 */
#include "sdk/gamemaster/DateTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"

namespace {

// Calendar order matters: writing looks up month - 1, and parsing turns the position back into a
// number, so December is entry 11 and month 12.
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

}  // namespace

std::string LongDateText(DateTime time) {
    const CalendarDay day = time.Day();
    return fmt::format("{:02} {} {:04}", day.day, kMonths[day.month - 1], day.year);
}

std::optional<DateTime> ParseLongDate(std::string_view text) {
    const std::vector<std::string> words = Split(Trim(text), ' ');
    if (words.size() != 3) return std::nullopt;

    const int day = ParseInt(words[0]).value_or(0);
    const auto month = std::ranges::find(kMonths, words[1]);
    const int year = ParseInt(words[2]).value_or(0);
    // Words that are no number became 0 above, so the lower bounds reject them too.
    if (day < 1 || day > 31 || month == kMonths.end() || year < 1 || year > 9999) return std::nullopt;

    const DateTime date = DateTime::FromDate(year, static_cast<int>(month - kMonths.begin()) + 1, day);
    // A day such as 31 February passes the range test, so the day is read back and must come out
    // unchanged.
    return date.Day().day == day ? std::optional(date) : std::nullopt;
}

std::string GeneralDateText(DateTime time) {
    const CalendarDay day = time.Day();
    const TimeSpan clock = time - time.Date();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", day.month, day.day, day.year, clock.Hours(),
                       clock.Minutes(), clock.Seconds());
}
