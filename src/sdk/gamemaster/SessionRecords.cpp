/*
 * Converts the session records to and from the JSON text that the outbox stores. Both kinds of
 * list share one template and one member name, and differ only in the record converters that the
 * template picks up.
 */
#include "sdk/gamemaster/SessionRecords.h"

#include "engine/core/JsonRecord.h"

namespace {

constexpr char kListName[] = "impressionDataList";

}  // namespace

static void to_json(Json& json, const ImpressionData& impression) {
    json = {{"g", impression.adGroupType},
            {"n", impression.adNetwork},
            {"f", impression.adUnitFormat},
            {"c", impression.watchCount},
            {"r", impression.adRevenue}};
}

// These names must match the ones written above, or saved records would lose their fields on
// reading.
void from_json(const Json& json, ImpressionData& impression) {
    const JsonRecord record(json);
    record.Read("g", impression.adGroupType);
    record.Read("n", impression.adNetwork);
    record.Read("f", impression.adUnitFormat);
    record.Read("c", impression.watchCount);
    record.Read("r", impression.adRevenue);
}

// The impressions are themselves a serialized list, held here as a plain string, so they are JSON
// text within JSON.
static void to_json(Json& json, const SentSessionData& session) {
    json = {{"k", session.key}, {"d", session.duration}, {"i", session.impressionData}};
}

void from_json(const Json& json, SentSessionData& session) {
    const JsonRecord record(json);
    record.Read("k", session.key);
    record.Read("d", session.duration);
    record.Read("i", session.impressionData);
}

template <class Record>
void from_json(const Json& json, SessionRecordList<Record>& list) {
    JsonRecord(json).Read(kListName, list.records);
}

// Text that does not parse gives an empty list, so a caller always has something to append to.
template <class Record>
SessionRecordList<Record> SessionRecordList<Record>::FromText(const std::string& text) {
    return JsonRecord::Parse<SessionRecordList>(text).value_or(SessionRecordList());
}

// An empty list becomes the same fixed text that the outbox stores when it clears the impressions.
template <class Record>
std::string SessionRecordList<Record>::ToText() const {
    return records.empty() ? kEmptyText : WriteJson({{kListName, records}});
}

// The template bodies are visible only here, so each record type used elsewhere must be
// instantiated in this place.
template struct SessionRecordList<ImpressionData>;
template struct SessionRecordList<SentSessionData>;
template void from_json(const Json&, ImpressionDataContainer&);
template void from_json(const Json&, SentSessionDataContainer&);
