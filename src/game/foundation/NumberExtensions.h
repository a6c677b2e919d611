#pragma once

#include <algorithm>
#include <string>

struct NumberExtensions {
    /// Either edge may be the lower one.
    template <class T>
    static T Clamp(T value, T edge1, T edge2) {
        return std::clamp(value, std::min(edge1, edge2), std::max(edge1, edge2));
    }

    /// Rounded to a whole number, its thousands set apart: "1,234".
    static std::string Grouped(double value, char separator = ',');
};
