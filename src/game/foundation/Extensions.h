#pragma once

#include <string>
#include <string_view>

#include "game/foundation/ScientificFloat.h"

/// Parsing, rounding and display of big numbers.
struct Extensions {
    static ScientificFloat Scientify(double value) { return value; }
    static ScientificFloat Scientify(float value);
    static double ToDouble(const ScientificFloat& value) { return static_cast<double>(value); }

    /// Reads a whole number of any length by its first six digits; zero for what is unreadable.
    static ScientificFloat ParseScientificFloat(std::string_view text);
    /// Reads the form of `ScientificFloat::ToString`, and throws for any other.
    static ScientificFloat ParseScientificFloatString(std::string_view text);

    /// The value times a random factor from 1 - min to 1 + max.
    static ScientificFloat Random(const ScientificFloat& value, float min, float max);
    /// Both keep at most so many decimals of the prefix, in place.
    static ScientificFloat& Round(ScientificFloat& value, int digits = 3);
    static ScientificFloat& FloorToInt(ScientificFloat& value, int digits = 3);

    /// "950", "1.5k", "2.5b", "1aa".
    static std::string Beautify(const ScientificFloat& value, int decimalPlaces = 2);
    static std::string PresentationPostFix(int power);
};
