/*
 * Starts the social SDK and sends it ad shows, level events and impression revenue. Initialize
 * leads to PostInitialize, either directly or through the SDK's callback, and from there to
 * Activate, which is put off while a needed tracking choice is still open. The ad subscriptions
 * are made at once and do not wait for any of this.
 */
#include "sdk/analytics/ZorbFacebookController.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "sdk/ads/ZorbAd.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/AdEventNames.h"
#include "sdk/analytics/ReceiverSdks.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"

namespace {

constexpr ZorbLog kLog{"ZorbFacebookController", DebugLevels::Debug};

SocialSdk& Sdk() {
    return ExternalSdk<SocialSdk>::Get();
}

void Activate(bool advertiserTracking) {
    // The tracking flag goes in first, so that it is already in place when the app is activated.
    Sdk().SetAdvertiserTrackingEnabled(advertiserTracking);
    ZorbFacebookController::ActivateApp();
}

void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    const bool authorized = status == IDFAAuthorizationStatus::Authorized;
    kLog.Debug("FacebookAdvertiserTrackingEnabled: " + ToText(authorized));
    Activate(authorized);
}

void PostInitialize() {
    // Where no authorization is needed, tracking is switched on. Otherwise only Authorized
    // switches it on; any other settled status still activates the app, but with tracking off.
    if (!ZorbGmIDFAController::IsAuthorizationNeeded()) return Activate(true);

    const IDFAAuthorizationStatus status = ZorbGmIDFAController::AuthorizationStatus();
    if (status == IDFAAuthorizationStatus::NotDetermined) {
        kLog.Debug("Wait for authorization!");
        // Subscribed once, so the first status change activates the app and later ones do not
        // activate it again.
        ZorbGmIDFAController::AuthorizationStatusChanged().SubscribeOnce(Owner::Run(), OnAuthorizationStatusChanged);
        return;
    }
    const bool authorized = status == IDFAAuthorizationStatus::Authorized;
    kLog.Debug("AdvertiserTrackingEnabled: " + ToText(authorized));
    Activate(authorized);
}

void OnSdkInitialized() {
    kLog.Debug("Facebook initialize result: " + ToText(Sdk().IsInitialized()));
    // The callback carries no result, so the SDK itself is asked whether it started. On failure
    // the activation is skipped.
    if (!Sdk().IsInitialized()) return kLog.Error("Failed to Initialize the Facebook SDK");
    PostInitialize();
}

void OnAdStarted(AdFormat format) {
    if (const auto event = ShowEventOf(format, kLog)) ZorbFacebookController::SendCustomEvent(*event);
}

void OnImpressionTracked(const ZorbImpressionData& impression) {
    kLog.Debug(fmt::format("Platform: Android, revenue: {} USD, network: {}, unit: {}", impression.Revenue,
                           impression.AdNetwork, impression.AdUnit));
    Sdk().LogPurchase(static_cast<float>(impression.Revenue), "USD");
}

}  // namespace

void ZorbFacebookController::Initialize() {
    if (Sdk().IsInitialized()) {
        PostInitialize();
        kLog.Debug("Facebook SDK is already INITIALIZED!");
    } else {
        // Game time stops while the SDK's screens hide the game, and runs at scale 1 once it is
        // shown again.
        Sdk().Initialize(OnSdkInitialized, [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); });
        kLog.Debug("Initializing Facebook SDK");
    }
    ZorbAdController::AdStarted().Subscribe(Owner::Run(), OnAdStarted);
    ZorbAd::ImpressionTracked().Subscribe(Owner::Run(), OnImpressionTracked);
}

void ZorbFacebookController::ActivateApp() {
    Sdk().ActivateApp();
    kLog.Info("Facebook activated");
}

void ZorbFacebookController::SendCustomEvent(const std::string& eventKey, const EventParameters& parameters) {
    kLog.Debug("Sending custom event: " + eventKey);
    Sdk().LogAppEvent(eventKey, parameters);
}

void ZorbFacebookController::SendLevelReachedEvent(int level) {
    kLog.Debug("Sending level reached event: " + ToText(level));
    SendCustomEvent(LevelReachedEventOf(level));
}
