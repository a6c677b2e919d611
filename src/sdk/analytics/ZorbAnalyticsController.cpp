/*
 * Passes game reports and ad events on to the analytics connectors through one shared set of
 * events. Awake builds the connectors, subscribes to the ads and then announces that the hub is
 * ready, at which the connectors subscribe in turn. Interstitial attempts and ad starts are
 * relayed unchanged, while request results, rewarded videos and impressions pass a filter first.
 */
#include "sdk/analytics/ZorbAnalyticsController.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "sdk/ads/ZorbAd.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/ZorbEngineAnalyticsConnector.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmConfig.h"

namespace {

constexpr ZorbLog kLog{"ZorbAnalyticsController", DebugLevels::Debug};
constexpr char kFirstLevelCompletedKey[] = "gmFirstLevelCompleted";
constexpr char kLegacyFirstLevelCompletedKey[] = "facebookFirstLevelCompleted";

void OnAdRequestResult(AdFormat format, AdNetworkResult result) {
    // Lets one combination through: a Banner with Fill goes on, while a Banner with another
    // result, or another format's Fill, stops here. The engine connector counts on this and
    // ignores both arguments.
    if (format != AdFormat::Banner || result != AdNetworkResult::Fill) return;
    ZorbAnalyticsController::Events().AdRequestResult.Raise(format, result);
}

void OnRewardedVideoFinished(const std::string& reason, AdUserResult result, const EventParameters& parameters) {
    if (reason.empty()) return kLog.Warning("Video source is EMPTY!");
    kLog.Debug("Video Source: " + reason);
    ZorbAnalyticsController::Events().RewardedVideoFinished.Raise(reason, result, parameters);
}

void OnImpressionTracked(const ZorbImpressionData& impression) {
    if (!ZorbAnalyticsController::CheckImpression(impression, kLog)) return;
    ZorbAnalyticsController::Events().ImpressionTracked.Raise(impression);
}

}  // namespace

void ZorbAnalyticsController::Report(const std::string& eventName, std::optional<float> valueToSum,
                                     const EventParameters& parameters) {
    Events().ReportSent.Raise(eventName, valueToSum, parameters);
}

void ZorbAnalyticsController::ReportFirstLevelCompleted() {
    Preferences& preferences = Preferences::Current();
    if (preferences.GetInt(kFirstLevelCompletedKey) == 1) return;
    // The flag is stored before the report, so a second call finds 1 and returns, even one made by
    // a handler of this very report.
    preferences.SetInt(kFirstLevelCompletedKey, 1);
    Report("FirstLevelCompleted");
}

AnalyticsEvents& ZorbAnalyticsController::Events() {
    return Slot<AnalyticsEvents>();
}

bool ZorbAnalyticsController::CheckImpression(const ZorbImpressionData& impression, const ZorbLog& log) {
    // Only an empty ad unit or currency makes an impression invalid. A revenue of 0 passes.
    if (impression.AdUnit.empty() || impression.Currency.empty()) {
        log.Error("ImpressionData is invalid.");
        return false;
    }
    log.Debug("Publisher Revenue: " + ToText(impression.Revenue));
    log.Debug("Impression Price: " + ToText(static_cast<float>(impression.Revenue)));
    return true;
}

void ZorbAnalyticsController::Awake() {
    // Has to come before the ready event below: the connector subscribes to that event in its
    // constructor and would miss it if built later.
    _connectors[SupportedAnalyticsTools::EngineAnalytics] = std::make_unique<ZorbEngineAnalyticsConnector>();

    kLog.Debug("Initializing the controller.");
    // An install that holds the old key counts as having completed the level, so
    // ReportFirstLevelCompleted stays silent for it. The old key is left in place, and the same
    // step simply repeats at the next start.
    if (Preferences::Current().Has(kLegacyFirstLevelCompletedKey)) {
        kLog.Debug("Replacing facebook level completed key.");
        Preferences::Current().SetInt(kFirstLevelCompletedKey, 1);
    }
    ListenToAds();
    ZorbGm::DoAfterInitialized(this, [] {
        if (ZorbGm::Config().IsFirstSession()) Report("FirstOpen");
    });
    Events().AnalyticsControllerInitialized.Raise();
}

void ZorbAnalyticsController::ListenToAds() {
    ZorbAdController::InterstitialStartAttempted().Subscribe(this, [] { Events().InterstitialAttempted.Raise(); });
    ZorbAdController::AdStarted().Subscribe(this, [](AdFormat format) { Events().AdStarted.Raise(format); });
    ZorbAdController::AdRequestResult().Subscribe(this, OnAdRequestResult);
    ZorbAdController::RewardedVideoFinished().Subscribe(this, OnRewardedVideoFinished);
    ZorbAd::ImpressionTracked().Subscribe(this, OnImpressionTracked);
}
