#include "engine/platform/Preferences.h"

#include <utility>

#include "engine/platform/Platform.h"

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

Preferences& Preferences::Current() {
    return Platform::Current().preferences;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::int64_t value = GetLong(key, fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Preferences::GetLong(std::string_view key, std::int64_t fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Delete(std::string_view key) {
    if (_values.erase(std::string(key))) _changedKeys.emplace(key);
}

void Preferences::Wipe() {
    _wiped = true;
    for (const auto& [key, value] : std::exchange(_values, {})) _changedKeys.insert(key);
}

bool Preferences::Commit() {
    if (_changedKeys.empty()) return true;
    _isFailing = !Write(_changedKeys);
    if (!_isFailing) _changedKeys.clear();
    return !_isFailing;
}

void Preferences::Set(std::string_view key, Value value) {
    if (_wiped) return;
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    _changedKeys.emplace(key);
}
