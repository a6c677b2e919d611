/*
 * Moves session data through three stages, all held in the preferences: gathered time and
 * impressions, sealed entries that await acceptance, and keys that await confirmation. Each method
 * reads the stored state, changes it and writes it back, so nothing is cached between calls.
 */
#include "sdk/gamemaster/SessionOutbox.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/platform/Preferences.h"

namespace {

// Data from earlier runs is found under these names, so changing one would leave what was saved
// there unread.
constexpr char kDurationKey[] = "gmSessionDuration";
constexpr char kImpressionsKey[] = "gmRawImpressionData";
constexpr char kPendingKey[] = "gmSentImpressionData";
constexpr char kUnconfirmedKey[] = "gmUpdatedSessionDataKeys";

Preferences& Store() {
    return Preferences::Current();
}

std::string MergeKey(const ImpressionData& impression) {
    return impression.adNetwork + "_" + impression.adUnitFormat;
}

}  // namespace

int SessionOutbox::Duration() {
    // A negative stored value counts as zero.
    return std::max(Store().GetInt(kDurationKey), 0);
}

void SessionOutbox::AddDuration(int seconds) {
    Store().SetInt(kDurationKey, TruncateToInt(static_cast<double>(Duration()) + seconds));
}

ImpressionDataContainer SessionOutbox::Impressions() {
    return ImpressionDataContainer::FromText(Store().GetString(kImpressionsKey));
}

void SessionOutbox::AddImpression(const ImpressionData& impression) {
    ImpressionDataContainer impressions = Impressions();
    // Network and format alone decide a match. The group type plays no part, so a merged record
    // keeps that of the first impression.
    const auto same = std::ranges::find(impressions.records, MergeKey(impression), MergeKey);
    if (same == impressions.records.end()) {
        impressions.records.push_back(impression);
    } else {
        same->watchCount = TruncateToInt(static_cast<double>(same->watchCount) + impression.watchCount);
        same->adRevenue += impression.adRevenue;
    }
    Store().SetString(kImpressionsKey, impressions.ToText());
}

void SessionOutbox::ClearGathered() {
    Store().SetString(kImpressionsKey, ImpressionDataContainer::kEmptyText);
    Store().SetInt(kDurationKey, 0);
}

SentSessionDataContainer SessionOutbox::Pending() {
    return SentSessionDataContainer::FromText(Store().GetString(kPendingKey));
}

void SessionOutbox::Seal(std::string key) {
    SentSessionDataContainer pending = Pending();
    pending.records.push_back(
        {.key = std::move(key), .duration = Duration(), .impressionData = Impressions().ToText()});
    Store().SetString(kPendingKey, pending.ToText());
    // Cleared only after the pending entry is stored, since the entry is built from the gathered
    // values.
    ClearGathered();
}

void SessionOutbox::MarkAccepted(const SentSessionDataContainer& sent) {
    SentSessionDataContainer pending = Pending();
    std::string keys = UnconfirmedKeys();
    for (const SentSessionData& session : sent.records) {
        // The pending list is read afresh and entries are removed by key, so sessions sealed since
        // the sending stay. A key is noted as unconfirmed even if its entry is already gone.
        const auto entry = std::ranges::find(pending.records, session.key, &SentSessionData::key);
        if (entry != pending.records.end()) pending.records.erase(entry);
        keys += (keys.empty() ? "" : ",") + session.key;
    }
    Store().SetString(kPendingKey, pending.ToText());
    Store().SetString(kUnconfirmedKey, std::move(keys));
}

std::string SessionOutbox::UnconfirmedKeys() {
    return Store().GetString(kUnconfirmedKey);
}

// The extra character is the comma after the sent part: with "a,b,c" stored and "a,b" sent, four
// characters go and "c" stays. If the whole list was sent, erase stops at its end.
void SessionOutbox::MarkConfirmed(const std::string& keys) {
    // Keys are only ever appended, so those that were sent are still the head of the list.
    Store().SetString(kUnconfirmedKey, UnconfirmedKeys().erase(0, keys.size() + 1));
}
