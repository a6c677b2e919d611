/*
 * Moves plain values between statistics and typed preference entries, and renders them as text.
 * The template's Load and Save call the overloaded Read and Write helpers, so the value type picks
 * the store call at compile time. A date travels as a long and passes through a decoder on the way
 * in, which also accepts an older form.
 */
#include "game/stats/ScalarStats.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"PlayerStats", DebugLevels::Debug};

// Uses the offset in force at that moment, not today's, so daylight saving follows the date
// itself. An offset of 3600 moves the result one hour later; if the lookup fails, the time stays
// in UTC.
DateTime ToLocalTime(DateTime utc) {
    const std::time_t seconds = utc.UnixMilliseconds() / 1000;
    std::tm local{};
    return localtime_r(&seconds, &local) ? utc.AddSeconds(static_cast<double>(local.tm_gmtoff)) : utc;
}

/// Older saves hold dates with two flag bits above the ticks, of which the sign bit asks for local time.
DateTime DecodeDate(std::int64_t stored) {
    if (stored >= 0 && stored <= DateTime::kMaxTicks) return DateTime(stored);
    kLog.Debug("Incoming value was saved as Binary", "PopulateFromPlayerPrefs");
    // Keeps bits 0 to 61 and drops the two flags: a value with bit 62 set and 5 below it masks to
    // 5 ticks.
    constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;
    const DateTime utc(stored & kTickBits);
    return stored < 0 ? ToLocalTime(utc) : utc;
}

// In each of these overloads the value already held goes in as the fallback.
void Read(const Preferences& store, std::string_view key, bool& value) {
    value = store.GetBool(key, value);
}
void Read(const Preferences& store, std::string_view key, int& value) {
    value = store.GetInt(key, value);
}
void Read(const Preferences& store, std::string_view key, float& value) {
    value = store.GetFloat(key, value);
}
void Read(const Preferences& store, std::string_view key, std::int64_t& value) {
    value = store.GetLong(key, value);
}
void Read(const Preferences& store, std::string_view key, std::string& value) {
    value = store.GetString(key, value);
}
void Read(const Preferences& store, std::string_view key, DateTime& value) {
    value = DecodeDate(store.GetLong(key, value.Ticks()));
}

void Write(Preferences& store, std::string_view key, bool value) {
    store.SetBool(key, value);
}
void Write(Preferences& store, std::string_view key, int value) {
    store.SetInt(key, value);
}
void Write(Preferences& store, std::string_view key, float value) {
    store.SetFloat(key, value);
}
void Write(Preferences& store, std::string_view key, std::int64_t value) {
    store.SetLong(key, value);
}
void Write(Preferences& store, std::string_view key, const std::string& value) {
    store.SetString(key, value);
}
// Writes bare ticks without flag bits, so a date read from the older form is stored in the plain
// one at its next save and is not shifted to local time again.
void Write(Preferences& store, std::string_view key, DateTime value) {
    store.SetLong(key, value.Ticks());
}

}  // namespace

template <class T>
std::string ValueStat<T>::ToString() const {
    if constexpr (std::is_same_v<T, std::string>) {
        return _current;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // Month comes before day and the fields are zero-padded: month 3, day 7 at 9:05:02 starts
        // with 03/07/ and ends with 09:05:02.
        const CalendarDay day = _current.Day();
        const TimeSpan time = _current - _current.Date();
        return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", day.month, day.day, day.year, time.Hours(),
                           time.Minutes(), time.Seconds());
    } else {
        return ToText(_current);
    }
}

template <class T>
void ValueStat<T>::Load(const Preferences& store, std::string_view key) {
    // Assigns the field directly instead of going through Set, so loading does not mark the
    // statistic dirty.
    Read(store, key, _current);
}

template <class T>
void ValueStat<T>::Save(Preferences& store, std::string_view key) const {
    Write(store, key, _current);
}

// The member bodies are visible only here, so another value type needs its own Read and Write, a
// line here and an extern line in the header.
template class ValueStat<bool>;
template class ValueStat<int>;
template class ValueStat<float>;
template class ValueStat<std::int64_t>;
template class ValueStat<std::string>;
template class ValueStat<DateTime>;
