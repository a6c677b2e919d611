#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"

/// The ads of one network and format that the player has seen.
struct ImpressionData {
    std::string adGroupType;
    std::string adNetwork;
    std::string adUnitFormat;
    int watchCount = 0;
    double adRevenue = 0;
};

/// A stretch of play, kept until the service has accepted it.
struct SentSessionData {
    std::string key;             ///< Player id and Unix second: "42_900".
    int duration = 0;            ///< Seconds.
    std::string impressionData;  ///< A SessionRecordList of ImpressionData, as text.
};

/// How either kind of record is stored and sent.
template <class Record>
struct SessionRecordList {
    static constexpr char kEmptyText[] = "{}";

    /// Unreadable text holds no records.
    static SessionRecordList FromText(const std::string& text);
    std::string ToText() const;

    std::vector<Record> records;
};

using ImpressionDataContainer = SessionRecordList<ImpressionData>;
using SentSessionDataContainer = SessionRecordList<SentSessionData>;

void from_json(const Json& json, ImpressionData& impression);
void from_json(const Json& json, SentSessionData& session);
template <class Record>
void from_json(const Json& json, SessionRecordList<Record>& list);
