#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A 128-bit identifier. The default one is the empty GUID.
class Guid {
public:
    /// Drawn from the run's random source.
    static Guid New();
    /// Reads 32 hexadecimal digits, plain or hyphenated, the latter also in braces or parentheses.
    static std::optional<Guid> Parse(std::string_view text);
    static Guid ParseOrEmpty(std::string_view text) { return Parse(text).value_or(Guid()); }

    bool IsEmpty() const { return *this == Guid(); }
    /// Lower case and hyphenated.
    std::string ToString() const;
    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};
