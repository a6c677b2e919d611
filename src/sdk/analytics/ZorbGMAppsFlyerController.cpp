/*
 * Connects the game to the attribution service: it starts the SDK, sends it ad, level and session
 * events, and takes in the conversion data that the service returns. Start subscribes to the ads,
 * hands this object to the SDK as its receiver and leaves the first-session report until the game
 * master is ready. The data comes back through onConversionDataSuccess, which trims it, stores it
 * on a first launch and passes its status to SetAttribution, where the deep link check ends.
 * Authorization reports share _authorization, whose parts are filled at different times.
 */
#include "sdk/analytics/ZorbGMAppsFlyerController.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "sdk/ads/ZorbAd.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/AdEventNames.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmConfig.h"
#include "sdk/gamemaster/ZorbGmControllerBase.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "sdk/runtime/DeviceUtility.h"

namespace {

constexpr ZorbLog kLog{"ZorbGMAppsFlyerController", DebugLevels::Debug};

/// Members of the conversion data that the game-master service has no use for.
constexpr const char* kExcludedFields[] = {"click_time",     "is_branded_link",   "ts",
                                           "agency",         "http_referrer",     "af_cpi",
                                           "cost_cents_USD", "is_universal_link", "install_time",
                                           "iscache",        "af_click_lookback", "af_r",
                                           "clickid",        "is_first_launch",   "redirect_response_data",
                                           "orig_cost",      "match_type",        "retargeting_conversion_type",
                                           "af_message"};

AttributionSdk& Sdk() {
    return ExternalSdk<AttributionSdk>::Get();
}

const char* NameOf(IDFAAuthorizationStatus status) {
    constexpr const char* kNames[] = {"NotNecessary", "NotDetermined", "Restricted", "Denied", "Authorized"};
    // The shift by one makes room for a status of -1: -1 gives "NotNecessary", 0 gives
    // "NotDetermined" and 3 gives "Authorized". The names must follow the enum's order, and a
    // value outside -1 to 3 would read beyond the array.
    return kNames[static_cast<int>(status) + 1];
}

}  // namespace

void ZorbGMAppsFlyerController::Report(const std::string& eventName, const EventTexts& values) {
    kLog.Debug("Triggering AppsFlyer report function for: $" + eventName);
    Sdk().SendEvent(eventName, values);
}

void ZorbGMAppsFlyerController::SendLevelReachedEvent(int level) {
    kLog.Debug("Sending level reached event: " + ToText(level));
    Report(LevelReachedEventOf(level));
}

void ZorbGMAppsFlyerController::SetIsDeeplinkCheckCompleted(bool completed) {
    _isDeeplinkCheckCompleted = completed;
    // Only completion is announced; passing false just resets the flag. The event tells whether a
    // status text is stored, whatever that text says, so the status has to be set first.
    if (completed) DeeplinkCheckCompleted.Raise(!_attributionStatus.empty());
}

void ZorbGMAppsFlyerController::OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count) {
    // Replaces the whole record, so the result of an earlier prompt is gone. A later status change
    // overwrites only the result, and its report still carries these three values.
    _authorization = {.atStart = atStart, .isInitial = isInitial, .count = count};
    ReportAuthorization("Initiated");
}

void ZorbGMAppsFlyerController::onConversionDataSuccess(const std::string& conversionData) {
    kLog.Debug("didReceiveConversionData");
    kLog.Debug("AppsFlyerId: " + Sdk().InstallId());
    // Text that does not parse becomes a null value, which the next check turns away together with
    // arrays and plain values. The member lookups below need an object.
    Json data = ParseJson(conversionData).value_or(Json());
    if (!data.is_object()) return onConversionDataFail("The data is not a JSON object");

    // Read before the loop, since is_first_launch is itself one of the excluded fields. Only the
    // JSON value true counts; a missing member or the text "true" does not.
    const bool isFirstLaunch = data.value("is_first_launch", Json()) == true;
    for (const char* field : kExcludedFields) data.erase(field);
    // An id already in the data wins over the one the SDK gives.
    if (!data.contains("appsFlyerId")) data["appsFlyerId"] = Sdk().InstallId();
    if (isFirstLaunch) {
        kLog.Debug("First Launch, writing conversion data");
        ZorbGm::Config().SetConversionData(WriteJson(data));
    }
    // A missing or non-text status becomes an empty one, which ends the deep link check with
    // false, while "Non-organic" would end it with true.
    const Json status = data.value("af_status", Json());
    SetAttribution(status.is_string() ? status.get<std::string>() : "");
}

void ZorbGMAppsFlyerController::onConversionDataFail(const std::string& error) {
    kLog.Debug("didReceiveConversionDataWithError " + error);
}

void ZorbGMAppsFlyerController::onAppOpenAttribution(const std::string& attributionData) {
    kLog.Debug("onAppOpenAttribution " + attributionData);
}

void ZorbGMAppsFlyerController::onAppOpenAttributionFailure(const std::string& error) {
    kLog.Debug("onAppOpenAttributionFailure " + error);
}

void ZorbGMAppsFlyerController::Start() {
    // Listens for a decision only if one is needed and still open at this moment. With a settled
    // status there is no subscription, and so no authorization report from a status change.
    if (ZorbGmIDFAController::IsAuthorizationNeeded() &&
        ZorbGmIDFAController::AuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined) {
        ZorbGmIDFAController::AuthorizationStatusChanged().Subscribe(
            this, &ZorbGMAppsFlyerController::OnAuthorizationStatusChanged);
    }
    ListenToAds();
    StartSdk();
    // The report reads the game master's config, so it waits until that controller is initialised.
    ZorbGmControllerBase::DoAfterInitialized(this, [this] { ReportFirstSession(); });
}

void ZorbGMAppsFlyerController::ListenToAds() {
    ZorbAd::ImpressionTracked().Subscribe(this, &ZorbGMAppsFlyerController::OnImpressionTracked);
    ZorbAdController::InterstitialStartAttempted().Subscribe(this, [this] {
        kLog.Debug("Reported InterstitialAttempt");
        Report("InterstitialAttempt");
    });
    ZorbAdController::RewardedStartAttempted().Subscribe(this, [this] {
        kLog.Debug("Reported rewarded video attempt");
        Report("RewardedAttempt");
    });
    ZorbAdController::AdStarted().Subscribe(this, [this](AdFormat format) {
        if (const auto event = ShowEventOf(format, kLog)) Report(*event);
    });
    // The handler takes no parameters of the video, so the lambda accepts them only to match the
    // event and leaves them out.
    ZorbAdController::RewardedVideoFinished().Subscribe(
        this, [this](const std::string& reason, AdUserResult result, const EventParameters&) {
            OnRewardedVideoFinished(reason, result);
        });
    ZorbAdController::AdRequestResult().Subscribe(this, [this](AdFormat format, AdNetworkResult result) {
        // The ads are heard directly here and not through the analytics hub, so the hub's banner
        // filter is repeated. A change to one does not reach the other.
        if (format == AdFormat::Banner && result == AdNetworkResult::Fill) Report("BannerWatched");
    });
    ZorbAdController::AdFinished().Subscribe(this, [this](AdFormat format, AdUserResult result) {
        if (format == AdFormat::RewardedVideo && result == AdUserResult::NotAvailable) Report("RewardedNotReady");
    });
}

void ZorbGMAppsFlyerController::StartSdk() {
    AttributionSdk& sdk = Sdk();
    sdk.DeepLinkReceived.SubscribeOnce(this, [] { kLog.Debug("Deeplink is received!"); });
    sdk.SetDebugMode(false);
    sdk.StartAdRevenueModule();

    const std::string deviceId = DeviceUtility::DeviceUniqueId();
    kLog.Debug("Device ID: " + deviceId);
    // The id is set ahead of Start, so that the SDK already has it when it begins to report.
    sdk.SetCustomerUserId(deviceId);

    const Device& device = Platform::Current().device;
    if (device.AppIdentifier().empty()) {
        kLog.Warning("Appsflyer cannot be initialized since AndroidId cannot be found in the project.");
    } else {
        // Passing this object routes the service's answers to the onConversionData and
        // onAppOpenAttribution methods above.
        sdk.Initialize(_setup.developerKey, device.AppIdentifier(), this);
        if (device.GetPlatform() == DevicePlatform::Android) sdk.SetCollectAndroidId(true);
    }
    sdk.Start();
}

void ZorbGMAppsFlyerController::ReportFirstSession() {
    if (!ZorbGm::Config().IsFirstSession()) return;
    kLog.Debug("Sending first session report...");
    Report("FirstSession", {{"Source", ZorbGm::Config().GetNonEmptyRefSource()}});
    kLog.Debug("First session report sent!");
}

void ZorbGMAppsFlyerController::SetAttribution(std::string status) {
    _attributionStatus = std::move(status);
    kLog.Info(IsDeeplinkSession() ? "Valid Deeplink is FOUND!" : "Valid deeplink could NOT be found!");
    // The player's attribution is updated only if the config does not yet mark it as done, and
    // then not before the game master is ready. The deep link check below completes without
    // waiting for that.
    if (ZorbGm::Config().IsAttributionUpdated()) {
        kLog.Debug("Attribution is ALREADY updated!");
    } else {
        ZorbGm::DoAfterInitialized(this, [] { ZorbGm::Reporting().UpdatePlayerAttribution(); });
    }
    SetIsDeeplinkCheckCompleted(true);
}

void ZorbGMAppsFlyerController::ReportAuthorization(std::string decision) {
    _authorization.result = std::move(decision);
    // The record is copied into the lambda, since the member can change before the game master is
    // ready. If "Initiated" is followed by "Authorized" in that time, two reports go out, each
    // with its own result; reading the member instead would give "Authorized" twice.
    ZorbGm::DoAfterInitialized(this, [this, report = _authorization] {
        constexpr char kEvent[] = "ATTNativeOverlay";
        kLog.Debug(report.AsLogLine(kEvent));
        Report(kEvent, report.AsTexts());
    });
}

void ZorbGMAppsFlyerController::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    kLog.Debug(fmt::format("Report Authorization status: {}", NameOf(status)));
    ReportAuthorization(NameOf(status));
}

void ZorbGMAppsFlyerController::OnRewardedVideoFinished(const std::string& reason, AdUserResult result) {
    // A video without a reason is logged and not reported, as in the hub's own filter.
    if (reason.empty()) return kLog.Warning("Video source is EMPTY!");
    kLog.Debug("Video Source: " + reason);
    Report("RewardedVideoDetails", {{"Reason", reason}, {"Result", ToText(result)}});
}

void ZorbGMAppsFlyerController::OnImpressionTracked(const ZorbImpressionData& impression) {
    const EventTexts values{
        {"ad_format", impression.AdFormat},   {"ad_unit", impression.AdUnit},
        {"ad_network", impression.AdNetwork}, {"revenue", ToText(impression.Revenue)},
        {"currency", impression.Currency},    {"country", impression.Country},
        {"placement", impression.Placement},  {"ecpmPayload", impression.EcpmPayload},
    };
    kLog.Debug(fmt::format("AppsFlyerAdRevenue tracked impression data: {}", fmt::join(values.Values(), ", ")));
    // The revenue travels twice: as a number in the report's own field, and as text among the
    // values.
    Sdk().LogAdRevenue({
        .monetizationNetwork = impression.AdNetwork,
        .mediationNetwork = ZorbAd::kMediationPlatform,
        .revenue = impression.Revenue,
        .currency = impression.Currency,
        .values = values,
    });
}
