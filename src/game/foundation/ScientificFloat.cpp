/*
 * Does arithmetic on numbers kept as a float prefix and a power of ten. Sums bring both terms to
 * the smaller power, while products and quotients combine the prefixes and powers directly. The
 * results pass through the constructor, which restores the prefix range that equality and ordering
 * rely on. SetPrefix and SetPower store what they are given, without that scaling.
 */
#include "game/foundation/ScientificFloat.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "game/foundation/SaturatingMath.h"

namespace {

/// Beyond this gap between two powers, the smaller number cannot show in a sum.
constexpr int kWidestSum = 30;
/// From this power on, a prefix has no digits behind the point.
constexpr int kWholePower = 7;

float PowerOfTen(int power) {
    return std::pow(10.0f, static_cast<float>(power));
}

// Swaps an infinite prefix for 9.99 with the same sign, because the constructor throws for
// infinity.
float ClampPrefix(float prefix) {
    if (prefix >= FLT_MAX) return 9.99f;
    return prefix <= -FLT_MAX ? -9.99f : prefix;
}

bool AreFarApart(const ScientificFloat& a, const ScientificFloat& b) {
    // The difference is taken in 64 bits, since powers at opposite ends of int would overflow it.
    return std::abs(std::int64_t{a.Power()} - b.Power()) > kWidestSum;
}

ScientificFloat Negated(const ScientificFloat& value) {
    return {-value.Prefix(), value.Power()};
}

// For 1.5E+3 plus 2E+2 the common power is 2, so 15 + 2 = 17; a shift of 1 then gives 1.7E+3.
ScientificFloat ExactSum(const ScientificFloat& a, const ScientificFloat& b) {
    const int power = std::min(a.Power(), b.Power());
    const auto aligned = [power](const ScientificFloat& term) {
        return ClampPrefix(term.Prefix() * PowerOfTen(term.Power() - power));
    };
    const double sum = aligned(a) + aligned(b);
    // Zero has no finite logarithm, so terms that cancel out must leave here.
    if (sum == 0) return {};
    // Floor is needed for sums below 1: 0.5 gets a shift of -1 and the prefix 5, where truncation
    // would leave 0.5 for the constructor to reject.
    const int shift = static_cast<int>(std::floor(std::log10(std::abs(sum))));
    return {ClampPrefix(static_cast<float>(sum / std::pow(10.0, shift))), SaturatingAdd(power, shift)};
}

// Takes the power in 64 bits, so that two int powers can be added without overflow and saturate
// only here.
ScientificFloat Product(float prefix, std::int64_t power) {
    if (prefix == 0) return {};
    // Both factors are 1 or more, so the constructor has only to scale down.
    return {ClampPrefix(prefix), SaturateToInt(power)};
}

// Cuts off the fraction for the remainder: 1.2345E+2 becomes 123.45, then 123.
ScientificFloat Truncated(const ScientificFloat& value) {
    if (value.Power() >= kWholePower) return value;
    return std::trunc(value.Prefix() * PowerOfTen(value.Power()));
}

}  // namespace

ScientificFloat::ScientificFloat(float prefix, int power) {
    if (prefix == 0) return;
    float magnitude = std::abs(prefix);
    if (std::isfinite(magnitude) && (magnitude >= 10 || magnitude < 1)) {
        // The cast cuts towards zero. 1234 gives a shift of 3 and the prefix 1.234; 0.01 gives -2
        // and becomes 1; 0.05 gives -1 and stops at 0.5, which the check below rejects.
        const int shift = static_cast<int>(std::log10(magnitude));
        magnitude /= PowerOfTen(shift);
        power = SaturatingAdd(power, shift);
        // Just under a power of ten, the logarithm rounds up to it.
        if (shift > 0) magnitude = std::max(magnitude, 1.0f);
    }
    // Infinity and NaN skip the scaling and are caught here.
    if (magnitude < 1 || !std::isfinite(magnitude)) {
        throw std::invalid_argument("Prefix of a scientific expression should be higher than 1!");
    }
    _prefix = std::copysign(magnitude, prefix);
    _power = power;
}

ScientificFloat::ScientificFloat(double value) {
    if (std::abs(value) <= DBL_TRUE_MIN) return;
    if (!std::isfinite(value)) throw std::invalid_argument("A scientific expression must be finite");
    // Printing does the scaling: 1234.5 becomes "1.234500E+03", which splits into 1.2345 and 3. It
    // also carries when rounding, so the prefix stays below 10.
    const std::vector<std::string> parts = Split(fmt::format("{:.6E}", value), 'E');
    *this = {ParseFloat(parts[0]).value(), ParseInt(parts[1]).value()};
}

void ScientificFloat::SetPrefix(float prefix) {
    // The new value is stored before the event is raised, so listeners already read it.
    if (std::exchange(_prefix, prefix) != prefix) RaisePropertyChanged();
}

void ScientificFloat::SetPower(int power) {
    if (std::exchange(_power, power) != power) RaisePropertyChanged();
}

ScientificFloat::operator double() const {
    return _prefix * std::pow(10.0, _power);
}

ScientificFloat::operator std::uint64_t() const {
    const auto value = static_cast<double>(*this);
    // This must come before the cast, as converting a double that does not fit the integer type is
    // undefined.
    if (value >= 0x1p64) return std::numeric_limits<std::uint64_t>::max();
    return value > 0 ? static_cast<std::uint64_t>(value) : 0;
}

std::string ScientificFloat::ToString() const {
    return fmt::format("{}E{:+}", ToText(_prefix), _power);
}

ScientificFloat operator+(const ScientificFloat& a, const ScientificFloat& b) {
    return AreFarApart(a, b) ? ScientificFloat::Max(a, b) : ExactSum(a, b);
}

ScientificFloat operator-(const ScientificFloat& a, const ScientificFloat& b) {
    // Only the term that ranks higher counts here, negated if it is b.
    if (AreFarApart(a, b)) return a >= b ? a : Negated(b);
    return b._prefix == 0 ? a : ExactSum(a, Negated(b));
}

ScientificFloat operator*(const ScientificFloat& a, const ScientificFloat& b) {
    return Product(a._prefix * b._prefix, std::int64_t{a._power} + b._power);
}

ScientificFloat operator/(const ScientificFloat& a, const ScientificFloat& b) {
    if (a._prefix == 0) return {};
    if (b._prefix == 0) throw std::domain_error("Attempted to divide by zero.");
    const bool wouldOverflow = a._power == std::numeric_limits<int>::max() && b._power < 0;
    // Dividing by 2E+3 means multiplying by 10 / 2 = 5 and adding -4 to the power: 6E+5 gives 30
    // at power 1, which is 3E+2.
    const std::int64_t inversePower = wouldOverflow ? -1 : -std::int64_t{b._power} - 1;
    return Product(a._prefix * (10 / b._prefix), a._power + inversePower);
}

// For 7 % 2 the quotient 3.5 is cut to 3, and 7 - 6 leaves 1. A zero divisor throws in the
// division, unless a is zero.
ScientificFloat operator%(const ScientificFloat& a, const ScientificFloat& b) {
    return a - b * Truncated(a / b);
}

bool operator==(const ScientificFloat& a, const ScientificFloat& b) {
    // Zeros are equal whatever their powers, since SetPower can give a zero any power.
    return a._prefix == b._prefix && (a._prefix == 0 || a._power == b._power);
}

bool operator<(const ScientificFloat& a, const ScientificFloat& b) {
    return a._power < b._power || (a._power == b._power && a._prefix < b._prefix);
}
