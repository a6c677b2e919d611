#pragma once

#include "engine/core/Json.h"
#include "sdk/runtime/SerializableDictionary.h"

/// {"m_keys":["a","b"],"m_values":[1,2]}
template <class Key, class Value>
void to_json(Json& json, const SerializableDictionary<Key, Value>& dictionary) {
    json = Json::object();
    json["m_keys"] = dictionary.Keys();
    json["m_values"] = dictionary.Values();
}

/// Leaves the dictionary alone unless both arrays are there and equally long. Of a repeated key the last value holds.
/// Throws for an element of the wrong kind.
template <class Key, class Value>
void from_json(const Json& json, SerializableDictionary<Key, Value>& dictionary) {
    const auto keys = json.find("m_keys");
    const auto values = json.find("m_values");
    if (keys == json.end() || values == json.end()) return;
    if (!keys->is_array() || !values->is_array() || keys->size() != values->size()) return;

    SerializableDictionary<Key, Value> loaded;
    for (std::size_t index = 0; index < keys->size(); ++index) {
        loaded.Set(keys->at(index).template get<Key>(), values->at(index).template get<Value>());
    }
    dictionary = std::move(loaded);
}
