#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Event.h"

/// A score of any size: prefix × 10^power, with a prefix that is 0 or of a magnitude in [1, 10).
/// The ordering looks at the power first and ignores the sign, so it suits whole scores from zero up.
class ScientificFloat {
public:
    ScientificFloat() = default;
    /// Scales a large prefix down. Throws for one below 1 that is neither 0 nor a power of ten.
    ScientificFloat(float prefix, int power);
    /// Each keeps seven significant digits.
    ScientificFloat(double value);
    ScientificFloat(int value) : ScientificFloat(static_cast<double>(value)) {}
    ScientificFloat(std::int64_t value) : ScientificFloat(static_cast<double>(value)) {}
    ScientificFloat(std::uint64_t value) : ScientificFloat(static_cast<double>(value)) {}

    static ScientificFloat Zero() { return {}; }
    static ScientificFloat MaxValue() { return {9.99999f, std::numeric_limits<int>::max()}; }
    /// The positive value nearest to zero.
    static ScientificFloat MinValue() { return {9.99999f, std::numeric_limits<int>::min()}; }
    static ScientificFloat Max(const ScientificFloat& a, const ScientificFloat& b) { return a > b ? a : b; }
    static ScientificFloat Min(const ScientificFloat& a, const ScientificFloat& b) { return a > b ? b : a; }

    float Prefix() const { return _prefix; }
    int Power() const { return _power; }
    void SetPrefix(float prefix);
    void SetPower(int power);
    void RaisePropertyChanged() { PropertyChanged.Raise(); }

    explicit operator double() const;
    /// Truncates, and saturates at both ends.
    explicit operator std::uint64_t() const;
    /// "1.5E+3", "2E-4".
    std::string ToString() const;

    friend ScientificFloat operator+(const ScientificFloat& a, const ScientificFloat& b);
    friend ScientificFloat operator-(const ScientificFloat& a, const ScientificFloat& b);
    friend ScientificFloat operator*(const ScientificFloat& a, const ScientificFloat& b);
    /// Throws for a zero divisor, unless the dividend is zero too.
    friend ScientificFloat operator/(const ScientificFloat& a, const ScientificFloat& b);
    friend ScientificFloat operator%(const ScientificFloat& a, const ScientificFloat& b);

    friend bool operator==(const ScientificFloat& a, const ScientificFloat& b);
    friend bool operator<(const ScientificFloat& a, const ScientificFloat& b);
    friend bool operator>(const ScientificFloat& a, const ScientificFloat& b) { return b < a; }
    friend bool operator<=(const ScientificFloat& a, const ScientificFloat& b) { return a == b || a < b; }
    friend bool operator>=(const ScientificFloat& a, const ScientificFloat& b) { return a == b || a > b; }

    Event<> PropertyChanged;

private:
    float _prefix = 0;
    int _power = 0;
};
