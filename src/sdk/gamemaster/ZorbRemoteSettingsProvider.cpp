/*
 * Keeps the remote settings as one JSON object and answers typed lookups from it. A subclass
 * passes the text to LoadSettings and then reports the outcome through SetRemoteSettingsReceived;
 * until that outcome is a success, Find answers null and the lookups give their defaults. Single
 * values are read through their text form, while GetArray converts element by element. Initialized
 * follows the outcome later, even after a failure, and releases the actions queued by
 * DoAfterInitialized.
 */
#include "sdk/gamemaster/ZorbRemoteSettingsProvider.h"

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "sdk/gamemaster/ZorbGmHelper.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbRemoteSettingsProvider", DebugLevels::Info};

/// Looser than a lookup: numbers and flags convert into each other, and a fraction is rounded.
template <class T>
std::optional<T> ConvertElement(const Json& element) {
    if (element.is_structured() || element.is_null()) return std::nullopt;
    const std::string text = ZorbGmHelper::TextForm(element);
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if (element.is_boolean()) {
        // For int and float, true becomes 1 and false becomes 0.
        return static_cast<T>(element.get<bool>());
    } else if constexpr (std::is_same_v<T, bool>) {
        return element.is_number() ? element != 0 : ParseBool(text);
    } else if constexpr (std::is_same_v<T, int>) {
        // In the default rounding mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4. A string element is parsed as it stands, without rounding.
        return ParseInt(element.is_number_float() ? ToText(std::nearbyint(element.get<double>())) : text);
    } else {
        return ParseFloat(text);
    }
}

}  // namespace

ZorbRemoteSettingsProvider::ZorbRemoteSettingsProvider() : _settings(std::make_unique<Json>(Json::object())) {}

// Defined here because unique_ptr needs the complete Json type to delete it.
ZorbRemoteSettingsProvider::~ZorbRemoteSettingsProvider() = default;

void ZorbRemoteSettingsProvider::DoAfterInitialized(Owner owner, Action action) {
    if (_isInitialized) {
        action();
    } else {
        Initialized.SubscribeOnce(owner, std::move(action));
    }
}

int ZorbRemoteSettingsProvider::GetInt(const std::string& key, int defaultValue) const {
    const Json* value = Find(key);
    return value ? ParseInt(ZorbGmHelper::TextForm(*value)).value_or(0) : defaultValue;
}

float ZorbRemoteSettingsProvider::GetFloat(const std::string& key, float defaultValue) const {
    const Json* value = Find(key);
    return value ? ParseFloat(ZorbGmHelper::TextForm(*value)).value_or(0) : defaultValue;
}

bool ZorbRemoteSettingsProvider::GetBool(const std::string& key, bool defaultValue) const {
    const Json* value = Find(key);
    return value ? ParseBool(ZorbGmHelper::TextForm(*value)).value_or(false) : defaultValue;
}

std::string ZorbRemoteSettingsProvider::GetString(const std::string& key, std::string defaultValue) const {
    const Json* value = Find(key);
    return value ? ZorbGmHelper::TextForm(*value) : defaultValue;
}

template <class T>
std::vector<T> ZorbRemoteSettingsProvider::GetArray(const std::string& key, std::vector<T> defaultValue) const {
    const Json* value = Find(key);
    if (!value) return defaultValue;
    if (!value->is_array()) {
        kLog.Error("Incoming object is NOT list!!!!");
        return defaultValue;
    }
    std::vector<T> elements;
    for (const Json& element : *value) {
        // Elements that do not convert are dropped, so later ones move up: for int, [1, {}, 3]
        // gives {1, 3}. An index in the result need not match the one in the settings.
        if (std::optional<T> converted = ConvertElement<T>(element)) elements.push_back(std::move(*converted));
    }
    return elements.empty() ? defaultValue : elements;
}

// The template body lives in this file, so only the types instantiated here can be used elsewhere.
template std::vector<bool> ZorbRemoteSettingsProvider::GetArray(const std::string&, std::vector<bool>) const;
template std::vector<int> ZorbRemoteSettingsProvider::GetArray(const std::string&, std::vector<int>) const;
template std::vector<float> ZorbRemoteSettingsProvider::GetArray(const std::string&, std::vector<float>) const;
template std::vector<std::string> ZorbRemoteSettingsProvider::GetArray(const std::string&,
                                                                       std::vector<std::string>) const;

bool ZorbRemoteSettingsProvider::LoadSettings(const std::string& text) {
    std::optional<Json> settings = ParseJson(text);
    // Decided before the parsed value is moved from.
    const bool isObject = settings && settings->is_object();
    *_settings = isObject ? std::move(*settings) : Json::object();
    return isObject;
}

void ZorbRemoteSettingsProvider::SetRemoteSettingsReceived(bool isSuccess) {
    // Set ahead of the event, so that its listeners can already look up values.
    _isReceived = isSuccess;
    RemoteSettingsReceived.Raise(isSuccess);
    const auto announce = [this] {
        // Set ahead of the event, so that a listener calling DoAfterInitialized has its action run
        // at once.
        _isInitialized = true;
        Initialized.Raise(_isReceived);
    };
    CoroutineController::DoAfterFixedUpdate(this, announce,
                                            {.key = "gmRemoteSettingsInitialization", .ignoreTimeScale = false});
}

const Json* ZorbRemoteSettingsProvider::Find(const std::string& key) const {
    if (!_isReceived) {
        kLog.Error("NimbRemoteSettings did NOT received!");
        return nullptr;
    }
    const auto found = _settings->find(key);
    // A stored null counts as absent, so HasKey is false for it. The pointer leads into _settings
    // and must not be kept across a LoadSettings call.
    return found == _settings->end() || found->is_null() ? nullptr : &*found;
}
