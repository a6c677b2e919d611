/*
 * Each step down, by key or by index, makes a new node that points at the inner value and carries
 * a longer path. The typed reads check the kind, and numbers their range, before they hand over a
 * value. The variants with a fallback use it only for an absent key; a faulty value still throws.
 */
#include "bake/recipe/RecipeNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

// Keeps a pointer, so the JSON must outlive the node and stay where it is.
RecipeNode::RecipeNode(const nlohmann::json& value, std::string path) : _value(&value), _path(std::move(path)) {}

void RecipeNode::Fail(std::string_view problem) const {
    throw RecipeError(_path.empty() ? std::string(problem) : fmt::format("{}: {}", _path, problem));
}

void RecipeNode::AllowOnly(std::initializer_list<std::string_view> keys, Keys more) const {
    if (!_value->is_object()) Fail("expected an object");
    for (const auto& item : _value->items()) {
        const std::string& key = item.key();
        const bool isKnown = key == "note" || std::ranges::count(keys, key) + std::ranges::count(more, key) > 0;
        // Fails on the stray key's own node, so that the path names the key and not just its
        // parent.
        if (!isKnown) (*this)[key].Fail("no such key here");
    }
}

bool RecipeNode::Has(std::string_view key) const {
    // False for a value that is not an object, so looking up a key in one reports it as missing.
    return _value->contains(key);
}

RecipeNode RecipeNode::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    // Joins "parts[2]" and "ball" into "parts[2].ball"; the root's path is empty and adds no dot.
    return RecipeNode(_value->at(key), fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", key));
}

std::optional<RecipeNode> RecipeNode::Find(std::string_view key) const {
    return Has(key) ? std::optional((*this)[key]) : std::nullopt;
}

bool RecipeNode::IsList() const {
    return _value->is_array();
}

bool RecipeNode::IsText() const {
    return _value->is_string();
}

bool RecipeNode::IsBool() const {
    return _value->is_boolean();
}

std::vector<RecipeNode> RecipeNode::Items(std::size_t fewest, std::size_t most) const {
    if (!IsList() || _value->size() < fewest || _value->size() > most) {
        Fail(fewest == most ? fmt::format("expected a list of {}", most)
                            : fmt::format("expected a list of {} to {}", fewest, most));
    }
    std::vector<RecipeNode> items;
    // The size is read before the item goes in, and so is the item's index, from 0.
    for (const nlohmann::json& item : *_value) items.emplace_back(item, fmt::format("{}[{}]", _path, items.size()));
    return items;
}

std::vector<RecipeNode> RecipeNode::ItemsOf(std::string_view key) const {
    // The 0 allows an empty list, which Items refuses by default.
    return Has(key) ? (*this)[key].Items(0) : std::vector<RecipeNode>();
}

float RecipeNode::Number(NumberRange range) const {
    if (!_value->is_number() || _value->get<float>() < range.low || _value->get<float>() > range.high) {
        Fail(fmt::format("expected a number from {} to {}", range.low, range.high));
    }
    return _value->get<float>();
}

int RecipeNode::Integer(NumberRange range) const {
    // Refuses 3.0 as well as 3.5, since JSON numbers with a point are read as floats.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    return static_cast<int>(Number(range));
}

bool RecipeNode::Bool() const {
    if (!IsBool()) Fail("expected true or false");
    return _value->get<bool>();
}

std::string RecipeNode::Text() const {
    if (!IsText()) Fail("expected a text");
    return _value->get<std::string>();
}

Vec3 RecipeNode::Color() const {
    // Any other kind becomes an empty text, which the length check refuses.
    const std::string text = IsText() ? Text() : "";
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        Fail("expected a colour such as \"#FF8FAE\"");
    }
    const int rgb = std::stoi(text.substr(1), nullptr, 16);
    // "#FF8FAE" splits into 255, 143 and 174, or about 1, 0.56 and 0.68.
    return Vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.0f;
}

Vec3 RecipeNode::Point() const {
    const std::vector<RecipeNode> items = Items(2, 3);
    return {items[0].Number(), items[1].Number(), items.size() > 2 ? items[2].Number() : 0.0f};
}

Vec3 RecipeNode::Size() const {
    // The range starts at 0.001, so a side of 0 is refused here and below.
    if (!IsList()) return Vec3(Number(kPositiveRange));
    const std::vector<RecipeNode> items = Items(3, 3);
    return {items[0].Number(kPositiveRange), items[1].Number(kPositiveRange), items[2].Number(kPositiveRange)};
}

float RecipeNode::NumberOr(std::string_view key, float fallback, NumberRange range) const {
    // The fallback itself is not held to the range.
    return Has(key) ? (*this)[key].Number(range) : fallback;
}

int RecipeNode::IntegerOr(std::string_view key, int fallback, NumberRange range) const {
    return Has(key) ? (*this)[key].Integer(range) : fallback;
}

bool RecipeNode::BoolOr(std::string_view key, bool fallback) const {
    return Has(key) ? (*this)[key].Bool() : fallback;
}

Vec3 RecipeNode::PointOrZero(std::string_view key) const {
    return Has(key) ? (*this)[key].Point() : Vec3(0.0f);
}
