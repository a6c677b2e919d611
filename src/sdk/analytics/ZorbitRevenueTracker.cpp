/*
 * Keeps one milestone's running total and sent flag in the preferences, under keys that end in the
 * milestone's suffix, so both survive a restart. The caller stores a new total first and then
 * calls TrySendRevenue, which decides from the stored values and passes the event name to Send for
 * the chosen receivers.
 */
#include "sdk/analytics/ZorbitRevenueTracker.h"

#include "engine/platform/Preferences.h"
#include "sdk/analytics/ZorbFacebookController.h"
#include "sdk/analytics/ZorbFirebaseController.h"
#include "sdk/analytics/ZorbGMAppsFlyerController.h"

namespace {

constexpr char kAmountKeyPrefix[] = "ZorbGMRevenueTrackerAmount";
constexpr char kSentKeyPrefix[] = "RevenueSent";
constexpr char kEventPrefix[] = "revenue_reached";

}  // namespace

float ZorbitRevenueTracker::RevenueAmount() const {
    return Preferences::Current().GetFloat(kAmountKeyPrefix + _milestone.Suffix);
}

void ZorbitRevenueTracker::SetRevenueAmount(float amount) {
    Preferences::Current().SetFloat(kAmountKeyPrefix + _milestone.Suffix, amount);
}

bool ZorbitRevenueTracker::IsRevenueSent() const {
    return Preferences::Current().GetInt(kSentKeyPrefix + _milestone.Suffix) == 1;
}

void ZorbitRevenueTracker::TrySendRevenue(float amount) {
    kLog.Debug("TrySendRevenue - 0");
    // A total equal to the threshold is enough. The _sending flag stops a nested call, made while
    // Send runs, from sending the event twice.
    if ((_disableDuplicates && IsRevenueSent()) || RevenueAmount() < _milestone.Threshold || _sending) return;

    kLog.Debug("TrySendRevenue - 1");
    _sending = true;
    Send(kEventPrefix + _milestone.Suffix);
    // Reads the total again instead of storing zero, so only the given amount is taken off and
    // anything added during Send stays.
    SetRevenueAmount(RevenueAmount() - amount);
    if (_disableDuplicates) Preferences::Current().SetInt(kSentKeyPrefix + _milestone.Suffix, 1);
    _sending = false;
}

void ZorbitRevenueTracker::Send(const std::string& eventName) const {
    kLog.Debug("Sending revenue event: " + eventName);
    if (_receivers.SendAppsflyer) {
        // Without an instance this receiver is passed over and the others still get the event.
        if (const auto attribution = ZorbGMAppsFlyerController::Instance()) attribution->Report(eventName);
    }
    kLog.Debug("Sending revenue reached for Facebook (Before if-else statement)");
    if (_receivers.SendFacebook) {
        kLog.Debug("Sending revenue reached for Facebook");
        ZorbFacebookController::SendCustomEvent(eventName);
    }
    if (_receivers.SendFirebase) ZorbFirebaseController::SendCustomEvent(eventName);
}
