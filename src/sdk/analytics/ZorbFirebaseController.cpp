/*
 * Starts the SDK through its dependency check and sends it custom events and ad impressions. The
 * check's answer arrives in OnDependenciesChecked, which records the status, starts the crash
 * reporter and raises the ready event that DoAfterInitialized waits for. These steps share one
 * AnalyticsSdkState. The watch counters stand apart from it and are plain stored preferences.
 */
#include "sdk/analytics/ZorbFirebaseController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "sdk/ads/ZorbAd.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/AdEventNames.h"
#include "sdk/analytics/ReceiverSdks.h"
#include "sdk/analytics/ZorbCrashlyticsController.h"

namespace {

constexpr ZorbLog kLog{"ZorbFirebaseController", DebugLevels::Debug};
constexpr char kInterstitialWatchCountKey[] = "firebaseInterstitialWatchCountKey";
constexpr char kRewardedWatchCountKey[] = "firebaseRewardedWatchCountKey";

struct AnalyticsSdkState {
    int dependencyStatus = CrashAnalyticsSdk::kAvailable;  ///< Also while the check has not answered.
    bool assigned = false;
    Event<> initialized;
};

CrashAnalyticsSdk& Sdk() {
    return ExternalSdk<CrashAnalyticsSdk>::Get();
}

void OnDependenciesChecked(int status) {
    auto& state = Slot<AnalyticsSdkState>();
    state.dependencyStatus = status;
    // On failure assigned stays false and the ready event is not raised, so actions given to
    // DoAfterInitialized keep waiting. The status stored above also makes OnImpressionTracked drop
    // impressions from now on.
    if (status != CrashAnalyticsSdk::kAvailable) {
        return Log::Error(fmt::format("Could not resolve all Firebase dependencies: {}", status));
    }
    // The order matters to handlers of the ready event: with assigned already true, a
    // DoAfterInitialized call made from one of them runs at once, and the crash reporter already
    // accepts custom keys.
    state.assigned = true;
    ZorbCrashlyticsController::Initialize();
    kLog.Debug("Initialized!");
    state.initialized.Raise();
}

void OnAdStarted(AdFormat format) {
    if (const auto event = ShowEventOf(format, kLog)) ZorbFirebaseController::SendCustomEvent(*event);
}

void OnImpressionTracked(const ZorbImpressionData& impression) {
    if (Slot<AnalyticsSdkState>().dependencyStatus != CrashAnalyticsSdk::kAvailable) {
        return kLog.Warning("Firebase is not safe to use yet, waiting for dependencies to finish initialization.");
    }
    const EventParameters parameters{
        {"ad_platform", ZorbAd::kMediationPlatform},
        {"ad_source", impression.AdNetwork},
        {"ad_unit_name", impression.AdUnit},
        {"ad_format", impression.AdFormat},
        {"currency", "USD"},
        {"value", impression.Revenue},
    };
    // The same parameters go out under two names, so a change to them shows in both events.
    Sdk().LogEvent("ad_impression", parameters);
    Sdk().LogEvent("custom_ad_impression", parameters);
}

}  // namespace

void ZorbFirebaseController::Initialize() {
    kLog.Debug("Resolving Firebase dependencies...");
    Sdk().CheckAndFixDependencies(OnDependenciesChecked);
    ZorbAdController::AdStarted().Subscribe(Owner::Run(), OnAdStarted);
    ZorbAd::ImpressionTracked().Subscribe(Owner::Run(), OnImpressionTracked);
}

bool ZorbFirebaseController::IsFirebaseAssigned() {
    return Slot<AnalyticsSdkState>().assigned;
}

void ZorbFirebaseController::DoAfterInitialized(Owner owner, Action action) {
    // Runs the action before returning if the SDK is ready, and otherwise once, at the ready
    // event. Callers must therefore cope with both timings.
    if (IsFirebaseAssigned()) return action();
    Initialized().SubscribeOnce(owner, std::move(action));
}

Event<>& ZorbFirebaseController::Initialized() {
    return Slot<AnalyticsSdkState>().initialized;
}

void ZorbFirebaseController::SendCustomEvent(const std::string& eventName) {
    kLog.Debug("Sending event for Firebase Analytics triggered for event: " + eventName);
    kLog.Debug(eventName + " event sent to Firebase.");
    Sdk().LogEvent(eventName, {});
}

void ZorbFirebaseController::SendCustomEventWithParameter(const std::string& eventName,
                                                          const std::string& parameterName, int value) {
    kLog.Debug(
        fmt::format("Sending event with parameter {} and value {} for Firebase Analytics triggered for event: {}",
                    parameterName, value, eventName));
    Sdk().LogEvent(eventName, {{parameterName, value}});
}

void ZorbFirebaseController::SendLevelReachedEvent(int level) {
    // The level reaches the service only through the event name that LevelReachedEventOf makes
    // from it; no parameter carries it.
    SendCustomEvent(LevelReachedEventOf(level));
}

int ZorbFirebaseController::InterstitialWatchCount() {
    // Nothing in this class raises the count when an ad is shown. A game has to read it, add one
    // and store it by itself, and the same holds for the rewarded count.
    return Preferences::Current().GetInt(kInterstitialWatchCountKey);
}

void ZorbFirebaseController::SetInterstitialWatchCount(int count) {
    Preferences::Current().SetInt(kInterstitialWatchCountKey, count);
}

int ZorbFirebaseController::RewardedWatchCount() {
    return Preferences::Current().GetInt(kRewardedWatchCountKey);
}

void ZorbFirebaseController::SetRewardedWatchCount(int count) {
    Preferences::Current().SetInt(kRewardedWatchCountKey, count);
}
