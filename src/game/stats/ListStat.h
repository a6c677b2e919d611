/*
 * Joins a live list to its JSON text: a change in the list raises its event, which drops the
 * cached text and marks the statistic dirty.
 */
#pragma once

#include "engine/core/Json.h"
#include "game/stats/JsonStat.h"
#include "game/stats/ObservableList.h"

/// A list statistic, stored as {"_list":[...]}. Callers change the live list in place.
template <class T>
class ListStat : public JsonStat {
public:
    /// Also takes a bare array.
    explicit ListStat(const std::string& json = {}) {
        // A bare "[1,2]" is wrapped as {"_list" : [1,2]}, while an empty text is left alone, since
        // Parse reads it as an empty record.
        const bool isBare = !json.empty() && json.find("_list") == std::string::npos;
        ListStat::Deserialize(Parse(isBare ? "{\"_list\" : " + json + "}" : json), Source::Stored);
        _observableList.Changed.Subscribe(this, &ListStat::OnValueChanged);
    }

    static std::string TextOf(const std::vector<T>& items) { return WriteJson(RecordOf(items)); }

    ObservableList<T>& Get() { return _observableList; }
    const std::type_info& GetStatType() const override { return typeid(ObservableList<T>); }

private:
    /// Built in place: a braced list would copy every item twice.
    static Json RecordOf(const std::vector<T>& items) {
        Json list = Json::array();
        for (const T& item : items) list.push_back(item);
        Json record = Json::object();
        record["_list"] = std::move(list);
        return record;
    }

    Json Serialize() const override { return RecordOf(_observableList.Items()); }

    void Deserialize(const Json& record, Source source) override {
        // Converts every item first, so one that does not fit throws while the live list is still
        // whole. A record without "_list" gives an empty list.
        std::vector<T> items = record.value("_list", std::vector<T>());
        if (source == Source::Stored) return _observableList.Load(std::move(items));
        // Unlike Load, refilling item by item lets subscribers of the list hear of the change.
        _observableList.Clear();
        for (T& item : items) _observableList.Add(std::move(item));
    }

    ObservableList<T> _observableList;
};
