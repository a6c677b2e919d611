#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/JsonFwd.h"

struct ZorbGmPlayerProperty {
    int playerPropertyId = 0;
    std::string playerPropertyKey;
    std::string playerPropertyValue;
    std::string playerPropertyDataType;  ///< "boolean", "int", "string" or "json".
};

/// Typed facts about the player that the service defines. There are none until CopyFrom is given some.
class ZorbGmPlayerProperties {
public:
    using Value = std::variant<std::monostate, bool, int, std::string>;

    /// The current properties, and without a value those that are only available.
    void CopyFrom(const std::vector<ZorbGmPlayerProperty>& available, const std::vector<ZorbGmPlayerProperty>& current);
    /// Fails for an unknown key and for a value of another type than the property's.
    bool TrySetPlayerProperty(const std::string& key, const Value& value);

    /// Each gives nothing for an unknown key and for a value that does not read as its type.
    std::optional<std::string> TryGetText(const std::string& key) const;
    std::optional<bool> TryGetBool(const std::string& key) const;
    std::optional<int> TryGetInt(const std::string& key) const;
    std::optional<Json> TryGetJson(const std::string& key) const;

private:
    std::map<std::string, ZorbGmPlayerProperty> _currentPlayerProperties;
};
