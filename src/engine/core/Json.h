#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/IndexedOrderedMap.h"
#include "engine/core/JsonFwd.h"

// A record is a struct with to_json and from_json functions beside it; they write its fields in declared order.

/// Reads text that may come from anywhere. Gives nothing for what is malformed or nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced, so this never fails.
std::string WriteJson(const Json& value);
