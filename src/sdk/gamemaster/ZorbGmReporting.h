#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/gamemaster/ZorbGmSessionReporting.h"

/// Everything that the game tells the service about its player: sessions and ads as they happen, and the facts
/// (attribution, advertising id, push token) that are sent once and retried until they have arrived.
class ZorbGmReporting : public Tracked {
public:
    ZorbGmReporting();

    void AdStarted() { _sessions.OnAdStarted(); }
    void AdFinished() { _sessions.OnAdFinished(); }
    void SaveAdWatched(const ImpressionData& impression) { _sessions.SaveAdWatched(impression); }
    void SaveAdWatched(AdFormat format) { _sessions.SaveAdWatched(format); }
    void UpdateEstimatedAdRevenue(double revenue, AdFormat format) {
        _sessions.UpdateEstimatedAdRevenue(revenue, format);
    }

    /// Reports ZorbGmConfig::ConversionData.
    void UpdatePlayerAttribution();
    /// With skipAdvertisingIdUpdated, even when it has been reported before.
    void UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated);
    /// Not retried. Without a player id the callback is never called.
    void UpdateAbTestAttributes(int abTestId, int abTestGroup, std::function<void(bool success)> callback);
    void UpdatePushToken(const std::string& pushToken);

private:
    void OnAdvertisingIdReceived();
    void RetryLater(Action report);

    Routine AttributionRoutine();
    Routine AdvertisingIdRoutine(bool skipAdvertisingIdUpdated);
    Routine AbTestRoutine(int abTestId, int abTestGroup, std::function<void(bool)> callback);
    Routine PushTokenRoutine(std::string pushToken);

    ZorbGmSessionReporting _sessions;
};
