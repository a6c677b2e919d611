/*
 * Handles the question of ad-tracking permission on a platform where it needs no answer.
 * TryToInitiateAuthorization parks the callback and runs it at once, since IsAuthorizationNeeded
 * returns false. TriggerRequestAuthorization either raises the custom overlay's event or goes to
 * RequestAuthorization, which records the request. The remote variables, callback and events share
 * one slot, while the flags and the try count live in the preferences.
 */
#include "sdk/gamemaster/ZorbGmIDFAController.h"

#include "engine/core/Slot.h"
#include "engine/platform/Preferences.h"
#include "sdk/gamemaster/RemoteVariables.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbGmIDFAController", DebugLevels::Debug};
constexpr char kRequestedKey[] = "idfaAuthorizationRequested";
constexpr char kTryCountKey[] = "idfaAuthorizationTotalTryCount";
constexpr char kInitialShownKey[] = "idfaAuthorizationInGameInitialShown";

struct TrackingConsent {
    RemoteInt interval{"idfaAuthorizationInterval", 3};
    RemoteInt initialThreshold{"idfaAuthorizationInitialThreshold", 1};
    RemoteBool enabled{"idfaAuthorizationEnabled", true};
    RemoteBool withCustomUi{"idfaAuthorizationWithCustomUi", false};
    Action pendingCallback;

    Event<IDFAAuthorizationStatus> statusChanged;
    Event<bool, bool> customUiInitiated;
    Event<bool, bool, int> nativeUiInitiated;
};

TrackingConsent& State() {
    return Slot<TrackingConsent>();
}

Preferences& Store() {
    return Preferences::Current();
}

}  // namespace

void ZorbGmIDFAController::Initialize() {
    State();
}

bool ZorbGmIDFAController::IsAuthorizationNeeded() {
    kLog.Debug("Request Authorization is ONLY avaliable in iOS");
    return false;
}

void ZorbGmIDFAController::TryToInitiateAuthorization(bool /*overrideInterval*/, bool /*atStart*/, Action callback) {
    // Stored before the check, because ExecuteCallback takes it from the shared state. A callback
    // still waiting there would be replaced.
    State().pendingCallback = std::move(callback);
    if (!IsAuthorizationNeeded()) ExecuteCallback();
}

void ZorbGmIDFAController::TriggerRequestAuthorization(bool atStart, bool isInitial) {
    if (State().withCustomUi) {
        // This way ends with the event: the stored flag stays as it was unless a listener changes
        // it.
        IDFACustomUiAuthorizationInitiated().Raise(atStart, isInitial);
    } else {
        RequestAuthorization(false, false);
    }
}

void ZorbGmIDFAController::RequestAuthorization(bool /*atStart*/, bool /*isInitial*/) {
    // The flag is kept in the preferences, so a second request stops here until it is cleared.
    // While the remote switch is off the flag stays unset, and a later call can still pass.
    if (!State().enabled || IDFAAuthorizationRequested()) return;
    SetIDFAAuthorizationRequested(true);
    IsAuthorizationNeeded();
}

void ZorbGmIDFAController::ExecuteCallback() {
    // The state is emptied before the call, so the callback runs once and may itself store a new
    // one without losing it.
    if (const Action callback = std::exchange(State().pendingCallback, {})) callback();
}

bool ZorbGmIDFAController::IDFAAuthorizationRequested() {
    // Relies on SetBool storing true as the integer 1.
    return Store().GetInt(kRequestedKey) == 1;
}
void ZorbGmIDFAController::SetIDFAAuthorizationRequested(bool requested) {
    Store().SetBool(kRequestedKey, requested);
}
int ZorbGmIDFAController::IDFAAuthorizationTotalTryCount() {
    return Store().GetInt(kTryCountKey);
}
void ZorbGmIDFAController::SetIDFAAuthorizationTotalTryCount(int count) {
    Store().SetInt(kTryCountKey, count);
}
bool ZorbGmIDFAController::IDFAAuthorizationInGameInitialShown() {
    return Store().GetInt(kInitialShownKey) == 1;
}

void ZorbGmIDFAController::SetIDFAAuthorizationInGameInitialShown(bool shown) {
    Store().SetBool(kInitialShownKey, shown);
}

Event<IDFAAuthorizationStatus>& ZorbGmIDFAController::AuthorizationStatusChanged() {
    return State().statusChanged;
}
Event<bool, bool>& ZorbGmIDFAController::IDFACustomUiAuthorizationInitiated() {
    return State().customUiInitiated;
}
Event<bool, bool, int>& ZorbGmIDFAController::IDFANativeUiAuthorizationInitiated() {
    return State().nativeUiInitiated;
}
