/*
 * Reads a command from left to right by shortening a view of what is left. Peek finds the next
 * word without taking it, and Word takes it; the other readers build on these two. The view owns
 * nothing, so the line must outlive this object.
 */
#include "app/remote/CommandLine.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Strings.h"

namespace {

// Floats hold every whole number up to this one exactly, so Count loses nothing in its conversion
// to int.
constexpr float kLargest = 1e6f;

}  // namespace

std::string CommandLine::Word() {
    const std::string word(Peek());
    if (word.empty()) throw std::invalid_argument("a word is missing");
    _rest = Trim(_rest).substr(word.size());
    return word;
}

bool CommandLine::Take(std::string_view word) {
    // Word() runs only after a match, so a different word stays for the next reader.
    return Peek() == word && !Word().empty();
}

std::string CommandLine::Rest() {
    if (Peek().empty()) throw std::invalid_argument("a text is missing");
    return std::string(Trim(std::exchange(_rest, {})));
}

bool CommandLine::NextIsNumber() const {
    return ParseFloat(Peek()).has_value();
}

float CommandLine::Seconds() {
    return Number(0, kLargest);
}

int CommandLine::Count() {
    const float count = Number(1, kLargest);
    // 3 and 3.0 pass, while 2.5 is refused.
    if (count != std::floor(count)) throw std::invalid_argument("a whole number is needed");
    return static_cast<int>(count);
}

Vec2 CommandLine::Point() {
    // Braces fix the order of evaluation, so x is read before y. Call parentheses would not
    // promise that.
    return {Number(-kLargest, kLargest), Number(-kLargest, kLargest)};
}

void CommandLine::End() const {
    if (!Peek().empty()) throw std::invalid_argument(fmt::format("\"{}\" is one word too many", Peek()));
}

std::string_view CommandLine::Peek() const {
    const std::string_view rest = Trim(_rest);
    // Without a blank the search gives npos, and substr then returns all that is left.
    return rest.substr(0, rest.find_first_of(" \t"));
}

float CommandLine::Number(float least, float most) {
    const std::optional<float> number = ParseFloat(Peek());
    if (!number || *number < least || *number > most) {
        throw std::invalid_argument(fmt::format("a number from {} to {} is needed", least, most));
    }
    // Taken only once it has passed, so a refused number is still the next word.
    Word();
    return *number;
}
