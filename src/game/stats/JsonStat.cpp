/*
 * Keeps the JSON text of a live value, serializing only when asked after a change; assigning text
 * makes the statistic dirty, while loading stored text does not.
 */
#include "game/stats/JsonStat.h"

#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"

const std::string& JsonStat::Current() const {
    if (!_text) _text = WriteJson(Serialize());
    return *_text;
}

bool JsonStat::Set(const std::string& text) {
    // Compares spelling, so an equal value with other spacing still counts as a change.
    if (text == Current()) return false;
    Deserialize(Parse(text), Source::Assigned);
    // A refill need not raise an event itself: ObjectStat just swaps its model.
    OnValueChanged();
    return true;
}

void JsonStat::Reconstruct(const std::string& text) {
    Deserialize(Parse(text), Source::Stored);
    // Comes last, as Deserialize may throw; Current then returns the stored spelling until a
    // change.
    _text = text;
}

void JsonStat::Load(const Preferences& store, std::string_view key) {
    Reconstruct(store.GetString(key, Current()));
}

void JsonStat::Save(Preferences& store, std::string_view key) const {
    store.SetString(key, Current());
}

Json JsonStat::Parse(const std::string& text) {
    if (text.empty()) return Json::object();
    std::optional<Json> record = ParseJson(text);
    if (!record || !record->is_object()) throw std::invalid_argument("The text is not a JSON object");
    return std::move(*record);
}

void JsonStat::OnValueChanged() {
    _text.reset();
    SetDirty(true);
}
