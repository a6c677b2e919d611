/*
 * Declares a connector that overrides every handler of its base. The overrides can be private
 * because the base subscribes with pointers to its own virtual members.
 */
#pragma once

#include "sdk/analytics/ZorbAnalyticsConnectorBase.h"

/// Sends the hub's events to the engine's own analytics.
class ZorbEngineAnalyticsConnector : public ZorbAnalyticsConnectorBase {
public:
    std::string ConnectorName() const override { return "Engine Analytics"; }

private:
    // Goes on to the base's subscriptions only if the engine's analytics is enabled.
    void InitializeConnector() override;
    void Report(const std::string& eventName, std::optional<float> valueToSum,
                const EventParameters& parameters) override;
    void OnInterstitialAttempted() override;
    void OnAdStarted(AdFormat format) override;
    void OnAdRequestResult(AdFormat format, AdNetworkResult result) override;
    void OnRewardedVideoFinished(const std::string& reason, AdUserResult result,
                                 const EventParameters& parameters) override;
    void OnImpressionTracked(const ZorbImpressionData& impression) override;
};
