/*
 * Translates hub events into custom events of the engine's analytics. Each ad handler picks an
 * event name and its parameters and hands them to Report, the one place that sends to the SDK,
 * which also receives the game's own reports from the hub. If the analytics is disabled when the
 * hub becomes ready, the connector does not subscribe and none of the handlers is called by the
 * hub.
 */
#include "sdk/analytics/ZorbEngineAnalyticsConnector.h"

#include "sdk/analytics/AdEventNames.h"
#include "sdk/analytics/ReceiverSdks.h"
#include "sdk/analytics/ZorbAnalyticsController.h"

void ZorbEngineAnalyticsConnector::InitializeConnector() {
    // Checked once, at the hub's ready event. Returning here skips the base's subscriptions, so
    // enabling the analytics later in the run does not wake this connector.
    if (!ExternalSdk<EngineAnalyticsSdk>::Get().IsEnabled()) {
        return kLog.Warning("The engine's analytics is disabled, and must be enabled for this connector to work.");
    }
    ZorbAnalyticsConnectorBase::InitializeConnector();
}

void ZorbEngineAnalyticsConnector::Report(const std::string& eventName, std::optional<float> valueToSum,
                                          const EventParameters& parameters) {
    ZorbAnalyticsConnectorBase::Report(eventName, valueToSum, parameters);
    kLog.Debug("Sending custom event: " + eventName);
    ExternalSdk<EngineAnalyticsSdk>::Get().CustomEvent(eventName, parameters);
}

void ZorbEngineAnalyticsConnector::OnInterstitialAttempted() {
    Report("InterstitialAttempt", {}, {});
}

void ZorbEngineAnalyticsConnector::OnAdStarted(AdFormat format) {
    // ShowEventOf may give no event for a format, and then nothing is sent.
    if (const auto event = ShowEventOf(format, kLog)) Report(*event, {}, {});
}

// The hub passes on only a banner's fill.
void ZorbEngineAnalyticsConnector::OnAdRequestResult(AdFormat, AdNetworkResult) {
    Report("BannerWatched", {}, {});
}

void ZorbEngineAnalyticsConnector::OnRewardedVideoFinished(const std::string& reason, AdUserResult result,
                                                           const EventParameters& parameters) {
    // A copy, because the parameters arrive as a constant reference and two entries are to be
    // added.
    EventParameters details = parameters;
    details.Set("Reason", reason);
    details.Set("Result", static_cast<int>(result));
    kLog.Debug("Video Source: " + reason);
    Report("RewardedVideoDetails", {}, details);
}

void ZorbEngineAnalyticsConnector::OnImpressionTracked(const ZorbImpressionData& impression) {
    if (!ZorbAnalyticsController::CheckImpression(impression, kLog)) return;
    // Renames one unit only: "Fullscreen" becomes "Interstitial", while "Banner" would stay as it
    // is.
    const std::string contentType = impression.AdUnit == "Fullscreen" ? "Interstitial" : impression.AdUnit;
    Report("mobile_content_view", static_cast<float>(impression.Revenue) * 10000,
           {{"content_type", contentType}, {"currency_type", impression.Currency}});
}
