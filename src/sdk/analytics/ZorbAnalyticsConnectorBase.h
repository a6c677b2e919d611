/*
 * Declares the handlers a connector can override, one for each event it subscribes to, with
 * defaults that log the attempt under the connector's name. A derived class must supply that name
 * and overrides the handlers whose events its service takes.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/ZorbImpressionData.h"
#include "sdk/runtime/AdFormat.h"
#include "sdk/runtime/EventParameters.h"
#include "sdk/runtime/ZorbLog.h"

/// Turns the analytics hub's events into calls of one service. It begins to listen when the hub is ready.
class ZorbAnalyticsConnectorBase : public Tracked {
public:
    ZorbAnalyticsConnectorBase();
    virtual ~ZorbAnalyticsConnectorBase() = default;

    virtual std::string ConnectorName() const = 0;

protected:
    static constexpr ZorbLog kLog{"ZorbAnalyticsConnectorBase", DebugLevels::Debug};

    // An override decides whether the connector listens at all: unless it calls this version, the
    // subscriptions to the hub are not made.
    virtual void InitializeConnector();

    // Here each only logs.
    virtual void Report(const std::string& eventName, std::optional<float> valueToSum,
                        const EventParameters& parameters);
    virtual void OnInterstitialAttempted() { LogAttempt("interstitial attempt"); }
    virtual void OnAdStarted(AdFormat) { LogAttempt("ad start"); }
    virtual void OnAdRequestResult(AdFormat, AdNetworkResult) { LogAttempt("ad request result"); }
    virtual void OnRewardedVideoFinished(const std::string& /*reason*/, AdUserResult, const EventParameters&) {
        LogAttempt("rewarded video");
    }
    virtual void OnImpressionTracked(const ZorbImpressionData&) { LogAttempt("impression"); }

private:
    void LogAttempt(const std::string& report) const;
};
