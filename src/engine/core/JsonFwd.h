#pragma once

#include <nlohmann/json_fwd.hpp>

template <class Key, class T, class IgnoredLess, class Allocator>
class IndexedOrderedMap;

/// Keeps members in the order they were added. Headers include this file; only sources include Json.h.
using Json = nlohmann::basic_json<IndexedOrderedMap>;
