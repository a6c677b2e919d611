#include "sdk/gamemaster/ZorbGmSessionReporting.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "sdk/gamemaster/SessionOutbox.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmControllerBase.h"
#include "sdk/gamemaster/ZorbGmHelper.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr ZorbLog kLog{"ZorbGmSessionReporting", DebugLevels::Debug};
constexpr float kReportIntervalSeconds = 30;
constexpr char kIntervalKey[] = "ZorbGmSessionReportingIntervalRoutine";
constexpr char kMediation[] = "2";

bool IsLegacyMode() {
    return ZorbGm::GameSettings().legacyMarketingEnabled;
}

std::string NewSessionKey() {
    const bool knowsServerTime = ZorbGm::FetchServerTimeStatus() == ZorbGm::ServerTimeStatus::Initialized;
    const DateTime now = knowsServerTime ? ZorbGm::ServerTimeNow() : Time::UtcNow();
    return fmt::format("{}_{}", ZorbGm::PlayerId(), now.UnixMilliseconds() / 1000);
}

const char* AdUnitFormatOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        default: return "rewarded_video";
    }
}

}  // namespace

ZorbGmSessionReporting::ZorbGmSessionReporting() {
    // The time that the tracking prompt takes at start is dropped rather than reported.
    ZorbGmIDFAController::IDFANativeUiAuthorizationInitiated().Subscribe(this, [this](bool atStart, bool, int) {
        if (atStart) _timer.Stop();
    });
    ZorbGmIDFAController::AuthorizationStatusChanged().Subscribe(this, &ZorbGmSessionReporting::ResumeTimer);
    ZorbGmControllerBase::DoAfterInitialized(this, [this] { StartTiming(); });
    ZorbGm::DoAfterInitialized(this, [this] {
        if (IsLegacyMode()) return;
        ReportSession(0, false);
        StartIntervalRoutine();
    });
}

void ZorbGmSessionReporting::StartTiming() {
    ZorbGmControllerBase::PauseStateChanged().Subscribe(this, [this](bool paused) { OnPresenceChanged(!paused); });
    ZorbGmControllerBase::FocusStateChanged().Subscribe(this, &ZorbGmSessionReporting::OnPresenceChanged);
    _timer.Start();
}

void ZorbGmSessionReporting::OnPresenceChanged(bool isPresent) {
    if (_isAdInProgress) return;
    if (isPresent) {
        ResumeTimer();
    } else {
        StopTimer();
    }
}

void ZorbGmSessionReporting::OnAdStarted() {
    _isAdInProgress = true;
    StopTimer();
}

void ZorbGmSessionReporting::OnAdFinished() {
    _isAdInProgress = false;
    ResumeTimer();
}

void ZorbGmSessionReporting::StopTimer() {
    if (!_timer.IsRunning()) return;
    _timer.Stop();
    ReportSession(RoundToInt(_timer.Elapsed().TotalSeconds()), true);
}

void ZorbGmSessionReporting::ResumeTimer() {
    if (!_timer.IsRunning()) _timer.Restart();
}

void ZorbGmSessionReporting::StartIntervalRoutine() {
    CoroutineController::StartCoroutine(this, IntervalRoutine(), kIntervalKey, {.overrideIfExists = true});
}

void ZorbGmSessionReporting::StopIntervalRoutine() {
    if (CoroutineController::IsCoroutineRunning(kIntervalKey)) CoroutineController::StopCoroutine(kIntervalKey);
}

Routine ZorbGmSessionReporting::IntervalRoutine() {
    while (true) {
        co_await Wait::Seconds(kReportIntervalSeconds);
        kLog.Debug("Interval arrived. Send Session Data!");
        if (!_timer.IsRunning()) continue;
        StopTimer();
        _timer.Restart();
    }
}

void ZorbGmSessionReporting::ReportSession(int duration, bool updateDuration) {
    if (updateDuration) SessionOutbox::AddDuration(duration);
    if (!ZorbGm::IsInitialized()) return;

    if (IsLegacyMode()) {
        SendLegacyReport();
    } else if (_isReportInProgress) {
        kLog.Warning("Task Is Already Running!");
    } else {
        SendSessionData(updateDuration);
    }
}

// No routine: the interval must be stopped before ReportSession returns, as its caller may start it next.
void ZorbGmSessionReporting::SendSessionData(bool needsDuration) {
    const int duration = SessionOutbox::Duration();
    if (needsDuration && duration <= 0) {
        kLog.Warning("Duration can NOT be lower than 1!");
        return;
    }
    StopIntervalRoutine();

    const ImpressionDataContainer impressions = SessionOutbox::Impressions();
    if (duration > 0 || !impressions.records.empty()) {
        kLog.Debug(fmt::format("NewSessionData: Duration: {}, ImpressionData: {} ", duration, impressions.ToText()));
        SessionOutbox::Seal(NewSessionKey());
    }
    const SentSessionDataContainer pending = SessionOutbox::Pending();
    if (pending.records.empty()) return;

    const std::string text = pending.ToText();
    kLog.Debug("Sending Session Data:\n" + text);
    _isReportInProgress = true;
    SendHttp(this,
             ZorbGmHelper::PlayerRequest("/updateSessionData", {{"sessionData", text}, {"mediation", kMediation}}),
             [this, pending](const HttpResponse& response) { OnSessionDataReply(response, pending); });
}

void ZorbGmSessionReporting::OnSessionDataReply(const HttpResponse& response, const SentSessionDataContainer& sent) {
    _isReportInProgress = false;
    if (response.IsOk()) {
        SessionOutbox::MarkAccepted(sent);
        NotifyServerWithKeys();
        StartIntervalRoutine();
        return;
    }
    kLog.Warning("ReportSessionForNewMarketing FAILED!" + ZorbGmHelper::Describe(response));
    const auto retry = [this] {
        // When another report has delivered everything meanwhile, this one would only stop the interval for good.
        if (!SessionOutbox::Pending().records.empty()) ReportSession(0, false);
    };
    CoroutineController::DoAfterGivenTime(this, ZorbGmHelper::kRetrySeconds, retry, {.key = "RetrySessionData"});
}

void ZorbGmSessionReporting::NotifyServerWithKeys() {
    if (SessionOutbox::UnconfirmedKeys().empty()) {
        kLog.Warning("No keys to notify server!", "NotifyServer");
        return;
    }
    CoroutineController::StartCoroutine(this, NotifyServerRoutine());
}

Routine ZorbGmSessionReporting::NotifyServerRoutine() {
    if (!ZorbGm::IsInitialized()) {
        kLog.Warning("Zorbit GM is NOT initialized yet!");
        co_return;
    }
    const std::string keys = SessionOutbox::UnconfirmedKeys();
    kLog.Debug("Sending UpdateSessionDataSuccess with: " + keys);
    const HttpCall call(
        ZorbGmHelper::TrackerRequest("/updateSessionDataSuccess", {{"keys", keys}}, ZorbGmHelper::kTimeoutSeconds));
    co_await call;

    if (call.Response().IsOk()) {
        kLog.Debug("UpdateSessionDataSuccess successful");
        SessionOutbox::MarkConfirmed(keys);
    } else {
        kLog.Warning("NotifyServer FAILED!" + ZorbGmHelper::Describe(call.Response()));
        CoroutineController::DoAfterGivenTime(this, ZorbGmHelper::kRetrySeconds, [this] { NotifyServerWithKeys(); },
                                              {.key = "RetrySessionSuccess"});
    }
}

void ZorbGmSessionReporting::SendLegacyReport() {
    if (SessionOutbox::Duration() <= 0) {
        kLog.Error("Duration can NOT be lower than 1!");
        return;
    }
    const auto revenueOf = [](const AdTally& tally) { return ToText(TruncateToLong(tally.estimatedRevenue)); };
    const HttpForm fields = {{"duration", ToText(SessionOutbox::Duration())},
                             {"rewardedWatched", ToText(_rewardedVideos.views)},
                             {"interstitialWatched", ToText(_interstitials.views)},
                             {"bannerWatched", ToText(_banners.views)},
                             {"estBannerRevenue", revenueOf(_banners)},
                             {"estInterstitialRevenue", revenueOf(_interstitials)},
                             {"estRewardedRevenue", revenueOf(_rewardedVideos)}};
    SendHttp(this, ZorbGmHelper::PlayerRequest("/updateSession", fields, ZorbGmHelper::kNoTimeout), {});

    _banners = _interstitials = _rewardedVideos = {};
    SessionOutbox::ClearGathered();
}

void ZorbGmSessionReporting::SaveAdWatched(const ImpressionData& impression) {
    SessionOutbox::AddImpression(impression);
}

void ZorbGmSessionReporting::SaveAdWatched(AdFormat format) {
    AdTally* tally = TallyOf(format);
    if (!tally) {
        kLog.Error("Enter a valid AdFormat! Current AdFormat: " + ToText(format));
        return;
    }
    ++tally->views;
    SaveAdWatched({.adNetwork = "NaN", .adUnitFormat = AdUnitFormatOf(format), .watchCount = 1});
    kLog.Debug("Ad Watch is count");
}

void ZorbGmSessionReporting::UpdateEstimatedAdRevenue(double revenue, AdFormat format) {
    if (!IsLegacyMode()) {
        kLog.Debug("Can not update estimated ad revenues because legacy marketing is not enabled!");
        return;
    }
    if (AdTally* tally = TallyOf(format)) tally->estimatedRevenue += revenue;
    kLog.Debug(fmt::format("Updated estimated ad revenue for {} by {}", ToText(format), ToText(revenue)));
}

ZorbGmSessionReporting::AdTally* ZorbGmSessionReporting::TallyOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return &_banners;
        case AdFormat::Interstitial: return &_interstitials;
        case AdFormat::RewardedVideo: return &_rewardedVideos;
        default: return nullptr;
    }
}
