#include "local/service/TrackerService.h"

#include <fmt/format.h>

#include "engine/core/JsonRecord.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "local/service/RequestForm.h"
#include "sdk/gamemaster/SessionRecords.h"

namespace {

constexpr char kSecondsPlayed[] = "secondsPlayed";
constexpr char kAdViews[] = "adViews";

struct ReportedStep {
    std::string name;
    int count = 0;
    int status = 0;
};

void from_json(const Json& json, ReportedStep& step) {
    const JsonRecord record(json);
    step = {record.Require<std::string>("stepName"), record.Require<int>("stepCount"), record.Require<int>("status")};
}

template <class T>
T JsonField(const RequestForm& form, const char* name) {
    std::optional<T> value = JsonRecord::Parse<T>(form.Text(name));
    if (!value) RequestForm::Refuse(name);
    return std::move(*value);
}

std::string UnconfirmedKey(const std::string& sessionKey) {
    return "session/" + PercentEncode(sessionKey);
}

}  // namespace

void TrackerService::UpdateSessionData(const RequestForm& form) {
    const std::int64_t player = _players.Caller(form);
    std::vector<SentSessionData> sessions = JsonField<SentSessionDataContainer>(form, "sessionData").records;

    std::erase_if(sessions, [&](const SentSessionData& session) { return _store.Has(UnconfirmedKey(session.key)); });
    for (const SentSessionData& session : sessions) {
        _store.SetLong(UnconfirmedKey(session.key), player);
        AddTo(player, kSecondsPlayed, session.duration);
        for (const ImpressionData& impression : ImpressionDataContainer::FromText(session.impressionData).records) {
            AddTo(player, kAdViews, impression.watchCount);
        }
    }
}

void TrackerService::ConfirmSessionData(const RequestForm& form) {
    for (const std::string& key : Split(form.Text("keys"), ',')) _store.Delete(UnconfirmedKey(key));
}

void TrackerService::UpdateLegacySession(const RequestForm& form) {
    const std::int64_t player = _players.Caller(form);
    const int seconds = form.Int("duration");
    double views = 0;
    for (const char* name : {"rewardedWatched", "interstitialWatched", "bannerWatched"}) views += form.Int(name);
    AddTo(player, kSecondsPlayed, seconds);
    AddTo(player, kAdViews, views);
}

void TrackerService::UpdateProgress(const RequestForm& form) {
    const std::int64_t player = _players.Caller(form);
    for (const ReportedStep& step : JsonField<std::vector<ReportedStep>>(form, "progress")) {
        AddTo(player, fmt::format("{}/{}", step.status == 1 ? "won" : "lost", PercentEncode(step.name)), step.count);
    }
}

void TrackerService::UpdateAttribution(const RequestForm& form) {
    if (!ParseJson(form.Text("conversionData"))) RequestForm::Refuse("conversionData");
    KeepText(form, "conversionData");
}

void TrackerService::UpdateAbTest(const RequestForm& form) {
    const std::int64_t player = _players.Caller(form);
    const int id = form.Int("abTestId");
    const int group = form.Int("abTestGroup");
    _store.SetInt(ServicePlayers::Key(player, "abTestId"), id);
    _store.SetInt(ServicePlayers::Key(player, "abTestGroup"), group);
}

void TrackerService::ReportPerformance(const RequestForm& form) {
    _store.SetInt("quality/" + PercentEncode(form.Text("deviceModel")), form.Int("qualitySetting"));
}

void TrackerService::KeepText(const RequestForm& form, const char* name) {
    _store.SetString(ServicePlayers::Key(_players.Caller(form), name), form.Text(name));
}

void TrackerService::AddTo(std::int64_t playerId, const std::string& total, double amount) {
    const std::string key = ServicePlayers::Key(playerId, total);
    _store.SetLong(key, TruncateToLong(static_cast<double>(_store.GetLong(key)) + std::max(amount, 0.0)));
}
