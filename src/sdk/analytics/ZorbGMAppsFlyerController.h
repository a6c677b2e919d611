/*
 * Declares the singleton that stands between the game and the attribution service. Game code calls
 * the Report methods outwards, while the service answers through the conversion-data overrides.
 * The status text and the deeplink flag are the state that other code can query, directly or
 * through the event.
 */
#pragma once

#include "sdk/ads/ZorbImpressionData.h"
#include "sdk/analytics/AuthorizationReport.h"
#include "sdk/analytics/ReceiverSdks.h"
#include "sdk/runtime/AdFormat.h"
#include "sdk/runtime/SingletonBehaviour.h"

// Declaring the enum is enough here, since a scoped enum has a fixed underlying type and can be
// passed by value without its enumerators.
enum class IDFAAuthorizationStatus;

/// Connects the game to the attribution service: sends it events and ad revenue, and hands what it knows of the
/// install on to the game-master client.
class ZorbGMAppsFlyerController : public SingletonBehaviour<ZorbGMAppsFlyerController>, public IConversionDataReceiver {
public:
    struct Setup {
        std::string developerKey;
    };

    explicit ZorbGMAppsFlyerController(Setup setup) : _setup(std::move(setup)) {}

    // The values default to none, so a caller such as the revenue tracker can send a bare event
    // name.
    void Report(const std::string& eventName, const EventTexts& values = {});
    void SendLevelReachedEvent(int level);

    // Compares the exact text, so any other status counts as a deeplink session, and so does the
    // empty text that the field starts with.
    bool IsDeeplinkSession() const { return _attributionStatus != "Organic"; }
    bool IsDeeplinkCheckCompleted() const { return _isDeeplinkCheckCompleted; }
    void SetIsDeeplinkCheckCompleted(bool completed);
    Event<bool> DeeplinkCheckCompleted;  ///< With whether the service gave a status.

    void OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void Start() override;
    void ListenToAds();
    void StartSdk();
    void ReportFirstSession();
    void SetAttribution(std::string status);
    void ReportAuthorization(std::string decision);

    void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);
    void OnRewardedVideoFinished(const std::string& reason, AdUserResult result);
    void OnImpressionTracked(const ZorbImpressionData& impression);

    Setup _setup;
    std::string _attributionStatus;
    bool _isDeeplinkCheckCompleted = false;
    AuthorizationReport _authorization;
};
