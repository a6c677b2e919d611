#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text forms of values. None of them depends on the locale.

/// "True" or "False".
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
/// At most 7 significant digits: "0.1", "1E+07", "NaN", "Infinity".
std::string ToText(float value);
/// At most 15 significant digits.
std::string ToText(double value);
std::string ToText(const char*) = delete;

/// Each reads the whole text, white space around it aside, and gives nothing for what is malformed or out of range.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so an empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Escapes all but letters, digits and "-._~", for use inside an address or a form.
std::string PercentEncode(std::string_view text);
