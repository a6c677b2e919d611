#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "sdk/runtime/EventParameters.h"
#include "sdk/runtime/ExternalSdk.h"

// The outside services that hear of events, each as far as the game needs it. They are reached through ExternalSdk.

/// Hears from the attribution service how the player came to install or open the game. All data is JSON text.
class IConversionDataReceiver {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~IConversionDataReceiver() = default;
};

struct AdRevenueReport {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    EventTexts values;
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void SetDebugMode(bool /*on*/) {}
    virtual void SetCustomerUserId(const std::string& /*id*/) {}
    virtual void SetCollectAndroidId(bool /*collect*/) {}
    virtual void Initialize(const std::string& /*developerKey*/, const std::string& /*appIdentifier*/,
                            Ref<IConversionDataReceiver> /*receiver*/) {}
    virtual void Start() {}
    virtual void StartAdRevenueModule() {}
    /// The service's own id of this install.
    virtual std::string InstallId() const { return {}; }

    virtual void SendEvent(const std::string& /*name*/, const EventTexts& /*values*/) {}
    virtual void LogAdRevenue(const AdRevenueReport& /*report*/) {}

    Event<> DeepLinkReceived;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const { return false; }
    /// The second callback tells when the SDK's own screens hide the game, and when they show it again.
    virtual void Initialize(Action /*onInitialized*/, std::function<void(bool shown)> /*onGameVisibility*/) {}
    virtual void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}
    virtual void ActivateApp() {}

    virtual void LogAppEvent(const std::string& /*name*/, const EventParameters& /*parameters*/) {}
    virtual void LogPurchase(float /*amount*/, const std::string& /*currency*/) {}
};

/// App analytics and crash reports, which come as one.
class CrashAnalyticsSdk {
public:
    static constexpr int kAvailable = 0;

    virtual ~CrashAnalyticsSdk() = default;

    /// Answers later, with kAvailable or another status.
    virtual void CheckAndFixDependencies(std::function<void(int status)> /*answer*/) {}
    virtual void LogEvent(const std::string& /*name*/, const EventParameters& /*parameters*/) {}

    virtual void SetUncaughtExceptionsFatal(bool /*fatal*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void SetCustomKey(const std::string& /*key*/, const std::string& /*value*/) {}
    /// It is fed from the engine's log, and so must not write there.
    virtual void LogBreadcrumb(const std::string& /*message*/) {}
    virtual void RecordException(const std::string& /*message*/) {}
};

class EngineAnalyticsSdk {
public:
    virtual ~EngineAnalyticsSdk() = default;

    virtual bool IsEnabled() const { return false; }
    virtual void CustomEvent(const std::string& /*name*/, const EventParameters& /*parameters*/) {}
};
