#pragma once

#include <optional>

#include "engine/core/JsonFwd.h"
#include "game/stats/BaseStat.h"

/// A statistic whose live list, dictionary or model is stored as JSON text. Text that does not parse makes an
/// operation throw and changes nothing.
class JsonStat : public BaseStat {
public:
    const std::string& Current() const;
    /// Refills the live value from the text and tells whether that was a change.
    bool Set(const std::string& text);
    /// Like Set, but for stored text: no change, and nothing is raised.
    void Reconstruct(const std::string& text);

    std::string ToString() const override { return Current(); }
    void Load(const Preferences& store, std::string_view key) override;
    void Save(Preferences& store, std::string_view key) const override;

protected:
    enum class Source { Stored, Assigned };

    /// An empty text reads as an empty record.
    static Json Parse(const std::string& text);
    virtual Json Serialize() const = 0;
    /// Reads all of the record before it touches the live value.
    virtual void Deserialize(const Json& record, Source source) = 0;

    void OnValueChanged();

private:
    /// Written only when somebody asks: a refill changes a list once for each item.
    mutable std::optional<std::string> _text;
};
