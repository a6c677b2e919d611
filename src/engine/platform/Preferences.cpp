/*
 * Holds typed values in memory beside a record for undoing: what each changed key held at the last
 * good commit. Set, Delete and Wipe move old values into that record, Commit writes its keys and
 * then clears it, and Revert puts it back. The running byte count must follow each change to the
 * map.
 */
#include "engine/platform/Preferences.h"

#include <utility>

#include "engine/platform/Platform.h"

// Null both for a missing key and for a value of another kind. The pointer is good only until the
// entry changes.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

// The key "name" with the text "Bob" counts as 128 + 4 + 3 = 135; a number adds nothing to the
// allowance.
std::size_t Preferences::SizeOf(std::string_view key, const Value& value) {
    constexpr std::size_t kEntryCost = 128;  // The map's node, the value's variant and what the heap adds.
    const auto* text = std::get_if<std::string>(&value);
    return kEntryCost + key.size() + (text ? text->size() : 0);
}

Preferences& Preferences::Current() {
    return Platform::Current().preferences;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::int64_t value = GetLong(key, fallback);
    // A stored 3000000000 does not fit a 32-bit int and reads as the fallback, not as a wrapped
    // number.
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
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    // Measured before the move below, which may empty the text.
    _storedBytes -= SizeOf(key, found->second);
    // An earlier record wins: if 1 was committed and 2 set since, the record stays 1, and Revert
    // brings back 1.
    _keptValues.try_emplace(found->first, std::move(found->second));
    _values.erase(found);
    ++_changes;
}

void Preferences::Wipe() {
    _wiped = true;
    _storedBytes = 0;
    for (auto& [key, value] : std::exchange(_values, {})) _keptValues.try_emplace(key, std::move(value));
    ++_changes;
}

bool Preferences::Commit() {
    std::set<std::string> changedKeys;
    for (const auto& [key, kept] : _keptValues) changedKeys.insert(key);
    // With no changed keys there is nothing to write, and the commit passes.
    _isFailing = !changedKeys.empty() && !Write(changedKeys);
    if (_isFailing) return false;
    _keptValues.clear();
    _keptChanges = _changes;
    return true;
}

void Preferences::Revert() {
    for (auto& [key, kept] : std::exchange(_keptValues, {})) {
        // Whatever the key holds now goes first, so a key that was absent at the commit ends up
        // absent again.
        if (const auto found = _values.find(key); found != _values.end()) {
            _storedBytes -= SizeOf(key, found->second);
            _values.erase(found);
        }
        if (kept) {
            _storedBytes += SizeOf(key, *kept);
            _values.emplace(key, std::move(*kept));
        }
    }
    _wiped = false;
    _isFailing = false;
}

void Preferences::Load(Values values) {
    _values = std::move(values);
    _keptValues.clear();
    _storedBytes = 0;
    for (const auto& [key, value] : _values) _storedBytes += SizeOf(key, value);
}

void Preferences::Set(std::string_view key, Value value) {
    if (_wiped) return;
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so isNew has to be asked too, or storing 0 under a new
    // key would look like no change and go unrecorded.
    if (!isNew && entry->second == value) return;
    if (isNew) {
        _keptValues.try_emplace(entry->first, std::nullopt);
    } else {
        _storedBytes -= SizeOf(key, entry->second);
        _keptValues.try_emplace(entry->first, std::move(entry->second));
    }
    _storedBytes += SizeOf(key, value);
    entry->second = std::move(value);
    ++_changes;
}
