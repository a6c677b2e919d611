#pragma once

#include "engine/core/Event.h"

enum class IDFAAuthorizationStatus { NotNecessary = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// Asks for permission to track ads. Only iOS has such a permission, so here nothing is asked and callers go on at
/// once; the events and stored flags are there for the screens and reports that follow them.
class ZorbGmIDFAController {
public:
    /// Makes the remote variables.
    static void Initialize();

    static IDFAAuthorizationStatus AuthorizationStatus() { return IDFAAuthorizationStatus::NotNecessary; }
    static bool IsAuthorizationNeeded();
    /// Runs the callback when the question is settled.
    static void TryToInitiateAuthorization(bool overrideInterval, bool atStart, Action callback = {});
    /// Asks through our own overlay first, where the remote settings want that.
    static void TriggerRequestAuthorization(bool atStart, bool isInitial);
    static void RequestAuthorization(bool atStart, bool isInitial);
    static void ExecuteCallback();

    static bool IDFAAuthorizationRequested();
    static void SetIDFAAuthorizationRequested(bool requested);
    static int IDFAAuthorizationTotalTryCount();
    static void SetIDFAAuthorizationTotalTryCount(int count);
    static bool IDFAAuthorizationInGameInitialShown();
    static void SetIDFAAuthorizationInGameInitialShown(bool shown);

    static Event<IDFAAuthorizationStatus>& AuthorizationStatusChanged();
    /// Our own overlay is wanted: at start, is initial.
    static Event<bool, bool>& IDFACustomUiAuthorizationInitiated();
    /// The system's prompt is showing: at start, is initial, how many times so far.
    static Event<bool, bool, int>& IDFANativeUiAuthorizationInitiated();
};
