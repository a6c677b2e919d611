/*
 * Joins a live dictionary to its JSON text: a change in the dictionary raises its event, which
 * drops the cached text and marks the statistic dirty, and the text is rebuilt when next asked
 * for.
 */
#pragma once

#include "engine/core/Json.h"
#include "game/stats/JsonStat.h"
#include "game/stats/ObservableDict.h"

/// A dictionary statistic, stored as {"_keys":[...],"_values":[...]}. Callers change the live dictionary in place.
template <class K, class V>
class DictStat : public JsonStat {
public:
    explicit DictStat(const std::string& json = {}) {
        DictStat::Deserialize(Parse(json), Source::Stored);
        // Subscribed after the first fill, so that the initial content does not count as a change.
        _observableDict.Changed.Subscribe(this, &DictStat::OnValueChanged);
    }

    ObservableDict<K, V>& Get() { return _observableDict; }
    const std::type_info& GetStatType() const override { return typeid(ObservableDict<K, V>); }

private:
    Json Serialize() const override {
        return Json::object({{"_keys", _observableDict.Keys()}, {"_values", _observableDict.Values()}});
    }

    void Deserialize(const Json& record, Source source) override {
        ObservableDict<K, V> parsed;
        if (record.contains("_keys") && record.contains("_values")) {
            const auto keys = record["_keys"].get<std::vector<K>>();
            auto values = record["_values"].get<std::vector<V>>();
            // Keys and values pair by index, and the keys set the count: two keys with one value
            // give the second key a default V, and surplus values are dropped.
            values.resize(keys.size());
            for (std::size_t i = 0; i < keys.size(); ++i) parsed.Set(keys[i], values[i]);
        }
        if (source == Source::Stored) return _observableDict.Load({parsed.begin(), parsed.end()});
        _observableDict.Clear();
        for (const auto& [key, value] : parsed) _observableDict.Add(key, value);
    }

    ObservableDict<K, V> _observableDict;
};
