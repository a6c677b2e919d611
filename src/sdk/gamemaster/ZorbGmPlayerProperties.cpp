#include "sdk/gamemaster/ZorbGmPlayerProperties.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbGmPlayerProperties", DebugLevels::Debug};

std::optional<std::string> TextOfType(const ZorbGmPlayerProperties::Value& value, const std::string& dataType) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        if (dataType == "boolean") return ToText(*flag);
        kLog.Error("Property is not a valid boolean.");
    } else if (const int* number = std::get_if<int>(&value)) {
        if (dataType == "int") return ToText(*number);
        kLog.Error("Property is not a valid integer.");
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        if (dataType == "string" || dataType == "json") return *text;
        kLog.Error("Property is not a valid string.");
    } else {
        kLog.Error("Property is not a valid type.");
    }
    return std::nullopt;
}

}  // namespace

void ZorbGmPlayerProperties::CopyFrom(const std::vector<ZorbGmPlayerProperty>& available,
                                      const std::vector<ZorbGmPlayerProperty>& current) {
    _currentPlayerProperties.clear();
    for (const ZorbGmPlayerProperty& property : current)
        _currentPlayerProperties[property.playerPropertyKey] = property;
    for (ZorbGmPlayerProperty property : available) {
        property.playerPropertyValue.clear();
        _currentPlayerProperties.try_emplace(property.playerPropertyKey, property);
    }
}

bool ZorbGmPlayerProperties::TrySetPlayerProperty(const std::string& key, const Value& value) {
    const auto found = _currentPlayerProperties.find(key);
    if (found == _currentPlayerProperties.end()) {
        kLog.Error("User property with key " + key + " does not exist in CurrentPlayerProperties.");
        return false;
    }
    ZorbGmPlayerProperty& property = found->second;
    const std::optional<std::string> text = TextOfType(value, property.playerPropertyDataType);
    if (!text) return false;

    property.playerPropertyValue = *text;
    ZorbGm::SendPlayerProperty(property.playerPropertyId, *text);
    return true;
}

std::optional<std::string> ZorbGmPlayerProperties::TryGetText(const std::string& key) const {
    const auto found = _currentPlayerProperties.find(key);
    return found == _currentPlayerProperties.end() ? std::nullopt : std::optional(found->second.playerPropertyValue);
}

std::optional<bool> ZorbGmPlayerProperties::TryGetBool(const std::string& key) const {
    return ParseBool(TryGetText(key).value_or(""));
}

std::optional<int> ZorbGmPlayerProperties::TryGetInt(const std::string& key) const {
    return ParseInt(TryGetText(key).value_or(""));
}

std::optional<Json> ZorbGmPlayerProperties::TryGetJson(const std::string& key) const {
    return ParseJson(TryGetText(key).value_or(""));
}
