#pragma once

#include <nlohmann/json_fwd.hpp>

/// Keeps members in the order they were added. Headers include this file; only sources include Json.h.
using Json = nlohmann::ordered_json;
