#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "sdk/runtime/SerializableDictionary.h"

/// The details of a reported event, by name.
using EventParameters = SerializableDictionary<std::string, std::variant<std::string, std::int64_t, double, bool>>;

/// The same for a receiver that takes only text.
using EventTexts = SerializableDictionary<std::string, std::string>;
