/*
 * Finds an answer in the stored status, the player's country or the consent form, and brings it to
 * SetConsent. That passes it to the network, stores it if told to, and runs the callback.
 * HandleConsent supplies the callback, so it has to come before any answer that is to start the
 * ads.
 */
#include "sdk/ads/AdConsent.h"

#include "engine/core/Strings.h"
#include "sdk/ads/AdFormatDriver.h"
#include "sdk/ads/ZorbitConsentProvider.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

constexpr ZorbLog kLog = AdFormatDriver::kLog;

}  // namespace

void AdConsent::HandleConsent(Action callback) {
    _callback = std::move(callback);
    if (!ZorbitConsentProvider::IsConsentRequired()) {
        switch (ZorbitConsentProvider::Status()) {
            case ConsentStatus::Rejected: kLog.Debug("User does not have consent."); return SetConsent(false, true);
            case ConsentStatus::Consented: kLog.Debug("User already has consent."); return SetConsent(true, true);
            default: kLog.Debug("Handling the consent.");
        }
    }
    ZorbGm::DoAfterInitialized(this, [this] { HandleByRegion(); });
}

void AdConsent::SetConsent(bool value, bool save) {
    kLog.Debug("Set Consent: " + ToText(value));
    AdMediation& network = ExternalSdk<AdMediation>::Get();
    network.SetConsent(value);
    network.SetMetadata("do_not_sell", "false");
    if (save) ZorbitConsentProvider::SetStatus(value ? ConsentStatus::Consented : ConsentStatus::Rejected);
    // Without a callback the answer still reaches the network, but _adsStarted stays false, so
    // HandleByRegion can still decide later.
    if (!_callback) return;
    _adsStarted = true;
    _callback();
}

Routine AdConsent::RequestConsent() {
    kLog.Info("Requesting consent.");
    bool granted = false;
    try {
        co_await ZorbitConsentProvider::RequestConsent(granted);
    } catch (const ConsentException&) {
        kLog.Warning("Consent request failed.");
        co_return SetConsent(true, false);
    }
    kLog.Info("Consent requested and resulted with " + ToText(granted) + ".");
    SetConsent(granted, true);
}

void AdConsent::HandleByRegion() {
    kLog.Debug("Internal consent handle process.");
    // An answer may have come by another way while this waited for the initialisation.
    if (_adsStarted) return;

    const std::optional<std::string> country = ZorbGm::ReplyText("countryCode");
    if (!country) {
        const bool online = InternetConnectionController::HasConnection();
        // With no country known, the first setting is enough offline, while the second also needs
        // a connection. Otherwise the callback does not run here.
        if (_gdpr.AutoConsent || (_ccpa.AutoConsent && online)) SetConsent(true, true);
        return;
    }

    kLog.Debug("Player regions is " + *country);
    if (ZorbitConsentProvider::IsConsentRequired()) {
        kLog.Debug("Player is in Europe, triggering consent popup.");
        kLog.Debug("Triggering consent popup.");
        kLog.Debug("Triggering consent request event.");
        Routines::Start(this, RequestConsent());
    } else if (*country == "US") {
        kLog.Debug("Player is in US");
        // The callback then waits until SetConsent is called from elsewhere.
        if (!_ccpa.AutoConsent) return;
        kLog.Debug("Auto consent for US triggered.");
        SetConsent(true, true);
    } else {
        kLog.Debug("Player is not in US, nor in Europe, skipping consent.");
        SetConsent(true, true);
    }
}
