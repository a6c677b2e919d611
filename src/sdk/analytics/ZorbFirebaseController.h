#pragma once

#include <string>

#include "engine/core/Event.h"

/// Starts the SDK for app analytics and crash reports, and sends it events and ad revenue.
class ZorbFirebaseController {
public:
    /// Listens to the ads at once; the crash reporter starts when the SDK has found its dependencies.
    static void Initialize();
    static bool IsFirebaseAssigned();
    static void DoAfterInitialized(Owner owner, Action action);
    static Event<>& Initialized();

    static void SendCustomEvent(const std::string& eventName);
    static void SendCustomEventWithParameter(const std::string& eventName, const std::string& parameterName, int value);
    static void SendLevelReachedEvent(int level);

    // Stored counters, for a game that wants them.
    static int InterstitialWatchCount();
    static void SetInterstitialWatchCount(int count);
    static int RewardedWatchCount();
    static void SetRewardedWatchCount(int count);
};
