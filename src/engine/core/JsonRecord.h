#pragma once

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

/// JSON that is well-formed but not what its reader asked for.
class JsonShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the members of an object that came from outside, in a record's from_json. Unlike Json::get it converts
/// nothing silently: a member of another kind, or a number its field can't hold, throws JsonShapeError.
class JsonRecord {
public:
    explicit JsonRecord(const Json& object) : _object(object) { Expect(object.is_object(), "an object"); }

    /// A null member counts as absent.
    bool Has(const char* name) const { return _object.contains(name) && !_object[name].is_null(); }

    /// Leaves the field alone when the member is absent.
    template <class T>
    void Read(const char* name, T& field) const {
        if (Has(name)) Convert(_object[name], field);
    }

    template <class T>
    T Require(const char* name) const {
        Expect(Has(name), name);
        return As<T>(_object[name]);
    }

    template <class T>
    static T As(const Json& value) {
        T result{};
        Convert(value, result);
        return result;
    }

    /// Gives nothing when the text is malformed or of another shape.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        const std::optional<Json> value = ParseJson(text);
        try {
            return value ? std::optional(As<T>(*value)) : std::nullopt;
        } catch (const JsonShapeError&) {
            return std::nullopt;
        }
    }

private:
    static void Expect(bool holds, const char* what) {
        if (!holds) throw JsonShapeError(fmt::format("Expected {}", what));
    }

    template <class T>
    static void Convert(const Json& value, T& field) {
        if constexpr (std::same_as<T, bool>) {
            Expect(value.is_boolean(), "true or false");
        } else if constexpr (std::integral<T>) {
            Expect(value.is_number_unsigned()
                       ? std::in_range<T>(value.get<std::uint64_t>())
                       : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>()),
                   "a whole number in range");
        } else if constexpr (std::floating_point<T>) {
            Expect(value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<T>::max(), "a number");
        } else if constexpr (std::same_as<T, std::string>) {
            Expect(value.is_string(), "a text");
        }
        value.get_to(field);
    }

    template <class T>
    static void Convert(const Json& value, std::optional<T>& field) {
        field = As<T>(value);
    }

    template <class T>
    static void Convert(const Json& value, std::vector<T>& field) {
        Expect(value.is_array(), "an array");
        field.clear();
        for (const Json& element : value) field.push_back(As<T>(element));
    }

    const Json& _object;
};
