/*
 * Turns each report into a closure in two stages. The method itself parses the form and copies
 * what it needs; the closure it returns checks the player and the limits against the store, and
 * only then writes, so a refused report leaves the store as it was. Totals and facts live in the
 * store under the player's keys. Only the counts of waiting sessions are also held in memory, and
 * Kept or TakeBack must follow the applied changes to keep those in step with the store.
 */
#include "local/service/TrackerService.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "engine/core/JsonRecord.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "local/service/RequestForm.h"
#include "local/service/ServiceLimits.h"
#include "local/service/ServiceMessage.h"
#include "sdk/gamemaster/SessionRecords.h"

namespace {

constexpr char kSecondsPlayed[] = "secondsPlayed";
constexpr char kAdViews[] = "adViews";
constexpr char kDeviceModels[] = "quality/";

struct ReportedStep {
    std::string name;
    int count = 0;
    int status = 0;
};

void from_json(const Json& json, ReportedStep& step) {
    const JsonRecord record(json);
    step = {record.Require<std::string>("stepName"), record.Require<int>("stepCount"), record.Require<int>("status")};
    if (step.name.size() > ServiceLimits::kLongestName) throw JsonShapeError("Expected a shorter step name");
}

/// A session as it is counted.
struct ReadSession {
    std::string key;
    double seconds = 0;
    double adViews = 0;
};

// Refuses the whole request, by the field's name, when the text doesn't parse as a T.
template <class T>
T JsonField(const RequestForm& form, const char* name) {
    std::optional<T> value = JsonRecord::Parse<T>(form.Text(name));
    if (!value) RequestForm::Refuse(name);
    return std::move(*value);
}

constexpr char kUnconfirmed[] = "session/";

std::string UnconfirmedKey(const std::string& sessionKey) {
    return kUnconfirmed + PercentEncode(sessionKey);
}

// Only status 1 is a win; any other value, such as 0 or 2, counts under "lost/".
std::string StepTotal(const ReportedStep& step) {
    return fmt::format("{}/{}", step.status == 1 ? "won" : "lost", PercentEncode(step.name));
}

}  // namespace

// The counts aren't stored themselves, so they are rebuilt from the session keys, each of which
// holds its player's id. The keys are sorted, so those with the prefix lie together from
// lower_bound on.
TrackerService::TrackerService(Preferences& store) : _store(store), _players(store) {
    const Preferences::Values& values = store.All();
    for (auto at = values.lower_bound(kUnconfirmed); at != values.end() && at->first.starts_with(kUnconfirmed); ++at) {
        if (const auto* player = std::get_if<std::int64_t>(&at->second)) ++_unconfirmed[*player];
    }
}

// Puts back the old counts and empties the list of them, so that the next changes start a fresh
// one.
void TrackerService::TakeBack() {
    for (const auto& [player, count] : std::exchange(_keptUnconfirmed, {})) _unconfirmed[player] = count;
}

std::size_t& TrackerService::UnconfirmedToChange(std::int64_t playerId) {
    std::size_t& count = _unconfirmed[playerId];
    // try_emplace keeps the first value noted and ignores later ones. When a count goes from 3 to
    // 4 to 5 between two calls of Kept, 3 stays noted, and TakeBack returns to it. So every
    // alteration of a count must come through here, before it is made.
    _keptUnconfirmed.try_emplace(playerId, count);
    return count;
}

TrackerService::Change TrackerService::UpdateSessionData(const RequestForm& form) {
    const std::int64_t player = form.Long("playerId");
    std::vector<ReadSession> sessions;
    for (const SentSessionData& sent : JsonField<SentSessionDataContainer>(form, "sessionData").records) {
        if (sent.key.size() > ServiceLimits::kLongestName) RequestForm::Refuse("sessionData");
        ReadSession& session =
            sessions.emplace_back(ReadSession{.key = sent.key, .seconds = static_cast<double>(sent.duration)});
        for (const ImpressionData& impression : ImpressionDataContainer::FromText(sent.impressionData).records) {
            // A negative count adds nothing, and can't take away from the session's other views.
            session.adViews += std::max(impression.watchCount, 0);
        }
    }
    // The sessions move into the closure, which may run after the form is gone.
    return [this, player, sessions = std::move(sessions)] {
        _players.Check(player);
        // A set, so that a key sent twice in one report takes one place. With 998 sessions
        // waiting, two new keys make 1000 and pass, while three make 1001 and the whole report is
        // refused.
        std::set<std::string> newKeys;
        for (const ReadSession& session : sessions) {
            if (!_store.Has(UnconfirmedKey(session.key))) newKeys.insert(session.key);
        }
        if (_unconfirmed[player] + newKeys.size() > ServiceLimits::kMostUnconfirmedSessions) {
            throw RequestRefused(ServiceReply::kForbidden, "This player has too many sessions to confirm");
        }
        for (const ReadSession& session : sessions) {
            // Asked again for each session, because an earlier one in this same report may have
            // stored the key just now. Without this a repeated key would add its time twice.
            if (_store.Has(UnconfirmedKey(session.key))) continue;
            _store.SetLong(UnconfirmedKey(session.key), player);
            ++UnconfirmedToChange(player);
            AddTo(player, kSecondsPlayed, session.seconds);
            AddTo(player, kAdViews, session.adViews);
        }
    };
}

// Confirming deletes the session's key and frees its place under the player's limit; the totals
// stay as they are. A key that isn't waiting is passed over, so a repeated confirmation changes
// nothing.
TrackerService::Change TrackerService::ConfirmSessionData(const RequestForm& form) {
    return [this, keys = Split(form.Text("keys"), ',')] {
        for (const std::string& key : keys) {
            if (!_store.Has(UnconfirmedKey(key))) continue;
            // The entry's value tells whose session it is, so it must be read before the entry is
            // deleted.
            std::size_t& count = UnconfirmedToChange(_store.GetLong(UnconfirmedKey(key)));
            // Takes off one, or nothing at 0, where the unsigned count would wrap round to a huge
            // number.
            count -= count > 0;
            _store.Delete(UnconfirmedKey(key));
        }
    };
}

// No session key is read here, so unlike UpdateSessionData this adds to the totals each time it is
// applied.
TrackerService::Change TrackerService::UpdateLegacySession(const RequestForm& form) {
    const std::int64_t player = form.Long("playerId");
    const int seconds = form.Int("duration");
    // A double, so that three large ints can't overflow as they are summed.
    double views = 0;
    for (const char* name : {"rewardedWatched", "interstitialWatched", "bannerWatched"}) views += form.Int(name);
    return [this, player, seconds, views] {
        _players.Check(player);
        AddTo(player, kSecondsPlayed, seconds);
        AddTo(player, kAdViews, views);
    };
}

TrackerService::Change TrackerService::UpdateProgress(const RequestForm& form) {
    const std::int64_t player = form.Long("playerId");
    return [this, player, steps = JsonField<std::vector<ReportedStep>>(form, "progress")] {
        _players.Check(player);
        // Steps that share a name and an outcome share one total, so they count once towards the
        // limit.
        std::set<std::string> newTotals;
        for (const ReportedStep& step : steps) {
            if (!_store.Has(ServicePlayers::Key(player, StepTotal(step)))) newTotals.insert(StepTotal(step));
        }
        const std::size_t totals =
            CountKeys(ServicePlayers::Key(player, "won/")) + CountKeys(ServicePlayers::Key(player, "lost/"));
        // With 1999 totals stored, one new one passes and two are refused. A report that only
        // raises known totals passes whatever their number.
        if (!newTotals.empty() && totals + newTotals.size() > ServiceLimits::kMostStepTotals) {
            throw RequestRefused(ServiceReply::kForbidden, "This player has too many progress steps");
        }
        for (const ReportedStep& step : steps) AddTo(player, StepTotal(step), step.count);
    };
}

TrackerService::Change TrackerService::UpdateAttribution(const RequestForm& form) {
    // The parse is only a check: what gets stored is the text as it was sent.
    if (!ParseJson(form.Text("conversionData"))) RequestForm::Refuse("conversionData");
    return KeepText(form, "conversionData");
}

TrackerService::Change TrackerService::UpdateAbTest(const RequestForm& form) {
    const std::int64_t player = form.Long("playerId");
    const int id = form.Int("abTestId");
    const int group = form.Int("abTestGroup");
    return [this, player, id, group] {
        _players.Check(player);
        _store.SetInt(ServicePlayers::Key(player, "abTestId"), id);
        _store.SetInt(ServicePlayers::Key(player, "abTestGroup"), group);
    };
}

// Kept for each device model, not for each player, so the latest report of a model replaces the
// one before. At the limit, known models can still be updated and only new ones are refused.
TrackerService::Change TrackerService::ReportPerformance(const RequestForm& form) {
    const std::string key = kDeviceModels + PercentEncode(form.Text("deviceModel", ServiceLimits::kLongestName));
    const int quality = form.Int("qualitySetting");
    return [this, key, quality] {
        if (!_store.Has(key) && CountKeys(kDeviceModels) >= ServiceLimits::kMostDeviceModels) {
            throw RequestRefused(ServiceReply::kForbidden, "Too many device models");
        }
        _store.SetInt(key, quality);
    };
}

// The closure copies the text but holds `name` as a bare pointer, so callers must pass a string
// that outlives it, such as a literal.
TrackerService::Change TrackerService::KeepText(const RequestForm& form, const char* name) {
    const std::int64_t player = form.Long("playerId");
    return [this, player, name, text = form.Text(name, ServiceLimits::kLongestKeptText)] {
        _players.Check(player);
        _store.SetString(ServicePlayers::Key(player, name), text);
    };
}

// Totals never go down: a total of 120 stays 120 when -5 is reported. The sum is made in double
// and cut to a whole number for the store.
void TrackerService::AddTo(std::int64_t playerId, const std::string& total, double amount) {
    const std::string key = ServicePlayers::Key(playerId, total);
    _store.SetLong(key, TruncateToLong(static_cast<double>(_store.GetLong(key)) + std::max(amount, 0.0)));
}

// Walks only the run of sorted keys that share the prefix, so the cost grows with the matches and
// not with the whole store.
std::size_t TrackerService::CountKeys(std::string_view prefix) const {
    const Preferences::Values& values = _store.All();
    std::size_t count = 0;
    for (auto at = values.lower_bound(prefix); at != values.end() && at->first.starts_with(prefix); ++at) ++count;
    return count;
}
