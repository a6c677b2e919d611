#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/analytics/ZorbAnalyticsConnectorBase.h"

enum class SupportedAnalyticsTools { EngineAnalytics };

/// What the hub tells its connectors.
struct AnalyticsEvents {
    Event<> AnalyticsControllerInitialized;
    Event<const std::string&, std::optional<float>, const EventParameters&> ReportSent;
    Event<> InterstitialAttempted;
    Event<AdFormat> AdStarted;
    Event<AdFormat, AdNetworkResult> AdRequestResult;  ///< Only a banner's fill.
    RewardedVideoFinishedEvent RewardedVideoFinished;  ///< Only with a reason.
    Event<const ZorbImpressionData&> ImpressionTracked;
};

/// The hub between the game and its analytics connectors: passes on the game's reports and, sifted, the ads' events.
class ZorbAnalyticsController : public Component {
public:
    static void Report(const std::string& eventName, std::optional<float> valueToSum = {},
                       const EventParameters& parameters = {});
    /// Reports only once for an install.
    static void ReportFirstLevelCompleted();

    static AnalyticsEvents& Events();
    /// Whether an impression has what a report needs. Logs either its price or that it has not.
    static bool CheckImpression(const ZorbImpressionData& impression, const ZorbLog& log);

private:
    void Awake() override;
    void ListenToAds();

    std::map<SupportedAnalyticsTools, std::unique_ptr<ZorbAnalyticsConnectorBase>> _connectors;
};
