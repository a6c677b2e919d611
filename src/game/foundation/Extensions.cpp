/*
 * Builds, parses, rounds and prints numbers held as a prefix and a power of ten. Rounding and
 * flooring share Quantize, which changes the value in place, while Beautify shortens large values
 * and takes the suffix from PresentationPostFix.
 */
#include "game/foundation/Extensions.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/foundation/NumberExtensions.h"

namespace {

ScientificFloat& Quantize(ScientificFloat& value, int digits, int (*toInt)(double)) {
    // Keeps no more decimals than the power: 1.2345e6 at 2 digits goes over 123.45 to 123 and back
    // to 1.23e6. The scaled prefix must fit an int.
    const auto kept = static_cast<float>(std::min<std::int64_t>(digits, std::abs(std::int64_t{value.Power()})));
    value.SetPrefix(static_cast<float>(toInt(value.Prefix() * std::pow(10.0f, kept))) * std::pow(10.0f, -kept));
    return value;
}

}  // namespace

ScientificFloat Extensions::Scientify(float value) {
    return std::abs(value) <= FLT_TRUE_MIN ? ScientificFloat() : ScientificFloat(value);
}

ScientificFloat Extensions::ParseScientificFloat(std::string_view text) {
    const std::optional<float> lead = ParseFloat(text.substr(0, 6));
    if (!lead || !std::isfinite(*lead)) return {};
    // The length gives the power, so a long text must be a whole number: "12345678" reads 123456,
    // divides by 10^5 and becomes 1.23456e7.
    const int power = static_cast<int>(text.size()) - 1;
    return {*lead / std::pow(10.0f, static_cast<float>(std::min(5, power))), power};
}

ScientificFloat Extensions::ParseScientificFloatString(std::string_view text) {
    const std::vector<std::string> parts = Split(ToLower(text), 'e');
    const std::optional<float> prefix = ParseFloat(parts[0]);
    const std::optional<int> power = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!prefix || !power) throw std::invalid_argument("The text is not a scientific expression");
    return {*prefix, *power};
}

ScientificFloat Extensions::Random(const ScientificFloat& value, float min, float max) {
    // With min 0.1 and max 0.2 the factor lies between 0.9 and 1.2. The leading :: is needed
    // because Random alone names this method here.
    return value * Scientify(::Random::Range(1 - min, 1 + max));
}

ScientificFloat& Extensions::Round(ScientificFloat& value, int digits) {
    return Quantize(value, digits, RoundToInt);
}

ScientificFloat& Extensions::FloorToInt(ScientificFloat& value, int digits) {
    return Quantize(value, digits, ::FloorToInt);
}

std::string Extensions::Beautify(const ScientificFloat& value, int decimalPlaces) {
    if (value.Power() < 3) return NumberExtensions::Grouped(ToDouble(value));

    // Two roundings: half to even to thousandths, then half away from zero to the places shown.
    const double thousandths = std::nearbyint(std::pow(10.0, value.Power() % 3) * value.Prefix() * 1000);
    // For 1.23456e4 at one place, 12346 thousandths and a step of 100 give 12.3, then "k". More
    // than 3 places would ask for digits already rounded away.
    const double step = std::pow(10.0, 3 - std::clamp(decimalPlaces, 0, 3));
    return ToText(std::round(thousandths / step) * step / 1000) + PresentationPostFix(value.Power());
}

std::string Extensions::PresentationPostFix(int power) {
    const int group = power / 3;
    if (group <= 0) return {};
    if (group < 5) return {"kmbt"[group - 1]};
    // Power 15 is group 5 and gives "aa", power 18 gives "ab", and group 31 gives "ba".
    return {static_cast<char>('a' + (group - 5) / 26), static_cast<char>('a' + (group - 5) % 26)};
}
