#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// What is wrong with a recipe, and at which key.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The numbers a key accepts, both ends included.
struct NumberRange {
    float low = -1e4f;
    float high = 1e4f;
};

/// One value of a recipe. It knows the way to itself, such as "parts[2].ball", and every read that fails throws a
/// `RecipeError` that begins with it.
class RecipeNode {
public:
    using Keys = std::span<const std::string_view>;

    explicit RecipeNode(const nlohmann::json& value, std::string path = {});

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Demands an object, and refuses keys that are in none of the lists; "note" is welcome everywhere.
    void AllowOnly(std::initializer_list<std::string_view> keys, Keys more = {}) const;

    const nlohmann::json& Value() const { return *_value; }
    /// A node for a value that was worked out from this one, and whose faults are reported here.
    RecipeNode StandIn(const nlohmann::json& value) const { return RecipeNode(value, _path); }

    bool Has(std::string_view key) const;
    RecipeNode operator[](std::string_view key) const;
    std::optional<RecipeNode> Find(std::string_view key) const;

    bool IsList() const;
    bool IsText() const;
    bool IsBool() const;
    std::vector<RecipeNode> Items(std::size_t fewest = 1, std::size_t most = 1000) const;
    /// The items of a list that may be absent.
    std::vector<RecipeNode> ItemsOf(std::string_view key) const;

    float Number(NumberRange range = {}) const;
    int Integer(NumberRange range) const;
    bool Bool() const;
    std::string Text() const;
    /// "#RRGGBB", as sRGB from 0 to 1.
    Vec3 Color() const;
    /// [x, y, z], or [x, y] with z at 0.
    Vec3 Point() const;
    /// Three positive numbers, or one that stands for all three.
    Vec3 Size() const;

    float NumberOr(std::string_view key, float fallback, NumberRange range = {}) const;
    int IntegerOr(std::string_view key, int fallback, NumberRange range) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    Vec3 PointOrZero(std::string_view key) const;

private:
    const nlohmann::json* _value;
    std::string _path;
};

inline constexpr NumberRange kShareRange{0.0f, 1.0f};
inline constexpr NumberRange kLengthRange{0.0f, 100.0f};
inline constexpr NumberRange kPositiveRange{0.001f, 100.0f};
