/*
 * Waits for the hub's ready event, then subscribes to each of its reporting events; the handlers
 * here only write a debug line. A derived connector overrides the handlers it needs, and the
 * member pointers used to subscribe reach those overrides through virtual dispatch.
 */
#include "sdk/analytics/ZorbAnalyticsConnectorBase.h"

#include "sdk/analytics/ZorbAnalyticsController.h"

using Connector = ZorbAnalyticsConnectorBase;

ZorbAnalyticsConnectorBase::ZorbAnalyticsConnectorBase() {
    // Only subscribes, because a virtual call from a constructor would not reach the derived
    // class. The connector must exist before the hub raises this event, or it misses it and does
    // not start to listen.
    ZorbAnalyticsController::Events().AnalyticsControllerInitialized.SubscribeOnce(this,
                                                                                   &Connector::InitializeConnector);
}

void ZorbAnalyticsConnectorBase::InitializeConnector() {
    kLog.Debug("Connector for " + ConnectorName() + " initializing.");
    AnalyticsEvents& hub = ZorbAnalyticsController::Events();
    hub.ReportSent.Subscribe(this, &Connector::Report);
    hub.InterstitialAttempted.Subscribe(this, &Connector::OnInterstitialAttempted);
    hub.AdStarted.Subscribe(this, &Connector::OnAdStarted);
    hub.AdRequestResult.Subscribe(this, &Connector::OnAdRequestResult);
    hub.RewardedVideoFinished.Subscribe(this, &Connector::OnRewardedVideoFinished);
    hub.ImpressionTracked.Subscribe(this, &Connector::OnImpressionTracked);
    kLog.Debug(ConnectorName() + " Connector listening...");
}

void ZorbAnalyticsConnectorBase::Report(const std::string&, std::optional<float>, const EventParameters&) {
    LogAttempt("custom event");
}

void ZorbAnalyticsConnectorBase::LogAttempt(const std::string& report) const {
    kLog.Debug("Trying to send " + report + " report with " + ConnectorName());
}
