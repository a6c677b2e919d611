#include "sdk/gamemaster/ZorbGmReporting.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmControllerBase.h"
#include "sdk/gamemaster/ZorbGmHelper.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr ZorbLog kLog{"ZorbGm", DebugLevels::Debug};

bool HasPlayerId(const char* report) {
    if (!ZorbGm::IsInitialized()) kLog.Warning("Zorbit GM is NOT initialized yet!", report);
    return ZorbGm::IsInitialized();
}

void StoreAttribution(const Json& reply) {
    ZorbGmConfig& config = ZorbGm::Config();
    config.SetIsAttributionUpdated(true);
    if (const auto text = ZorbGmHelper::MemberText(reply, "refSource")) config.SetRefSource(*text);
    if (const auto text = ZorbGmHelper::MemberText(reply, "refCampaign")) config.SetRefCampaign(*text);
    if (const auto text = ZorbGmHelper::MemberText(reply, "refAdGroup")) config.SetRefAdGroup(*text);
    if (const auto text = ZorbGmHelper::MemberText(reply, "refCreative")) config.SetRefCreative(*text);
    kLog.Debug(fmt::format(
        "Player Attribution data is updated successfully:\nRefSource:{}\nRefCampaign:{}\nRefAdGroup:{}\nRefCreative:{}",
        config.RefSource(), config.RefCampaign(), config.RefAdGroup(), config.RefCreative()));
}

}  // namespace

ZorbGmReporting::ZorbGmReporting() {
    ZorbGmConfig::AdvertisingIdReceived().Subscribe(this, &ZorbGmReporting::OnAdvertisingIdReceived);
    if (ZorbGmIDFAController::AuthorizationStatus() != IDFAAuthorizationStatus::NotDetermined) return;
    ZorbGmIDFAController::AuthorizationStatusChanged().SubscribeOnce(this, [this](IDFAAuthorizationStatus status) {
        if (status == IDFAAuthorizationStatus::Authorized) UpdatePlayerAdvertisingId(true);
    });
}

void ZorbGmReporting::RetryLater(Action report) {
    CoroutineController::DoAfterGivenTime(this, ZorbGmHelper::kRetrySeconds, std::move(report));
}

void ZorbGmReporting::UpdatePlayerAttribution() {
    CoroutineController::StartCoroutine(this, AttributionRoutine());
}

Routine ZorbGmReporting::AttributionRoutine() {
    if (!HasPlayerId("UpdatePlayerAdjustAttributionRoutine")) co_return;
    const std::string conversionData = ZorbGm::Config().ConversionData();
    if (conversionData.empty()) {
        kLog.Warning("Conversion Data is EMPTY!");
        co_return;
    }
    if (ZorbGm::Config().IsAttributionUpdated()) {
        kLog.Warning("Player Attribution data is ALREADY updated!");
        co_return;
    }

    const HttpCall call(
        ZorbGmHelper::PlayerRequest("/updatePlayerAppsFlyerAttributes", {{"conversionData", conversionData}}));
    kLog.Debug("Sending the player's attribution");
    co_await call;

    if (const std::optional<Json> reply = ZorbGmHelper::AcceptedReply(call.Response())) {
        StoreAttribution(*reply);
    } else {
        kLog.Error("Player Attribution Update FAILED!" + ZorbGmHelper::Describe(call.Response()));
        RetryLater([this] { UpdatePlayerAttribution(); });
    }
}

void ZorbGmReporting::OnAdvertisingIdReceived() {
    ZorbGmControllerBase::DoAfterInitialized(this, [this] {
        if (ZorbGm::Config().IsFirstSession()) {
            UpdatePlayerAdvertisingId(false);
        } else {
            kLog.Debug("Not First Session, Skip Advertiser Id Update");
        }
    });
}

void ZorbGmReporting::UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated) {
    CoroutineController::StartCoroutine(this, AdvertisingIdRoutine(skipAdvertisingIdUpdated));
}

Routine ZorbGmReporting::AdvertisingIdRoutine(bool skipAdvertisingIdUpdated) {
    const std::string id = ZorbGm::Config().AdvertisingId();
    if (id.empty() || id == ZorbGmConfig::kZeroAdvertisingId) co_return;

    const Action again = [this, skipAdvertisingIdUpdated] { UpdatePlayerAdvertisingId(skipAdvertisingIdUpdated); };
    if (!HasPlayerId("ReportAdvertisingIdCoroutine")) {
        ZorbGm::DoAfterInitialized(this, again);
        co_return;
    }
    if (!skipAdvertisingIdUpdated && ZorbGm::Config().IsAdvertisingIdUpdated()) {
        kLog.Info("Advertising Id is ALREADY Sent!");
        co_return;
    }

    const HttpCall call(ZorbGmHelper::PlayerRequest("/updatePlayerAdvertiserId", {{"advertiserId", id}}));
    kLog.Debug("Sending updatePlayerAdvertiserId request");
    co_await call;

    if (call.Response().IsOk()) {
        kLog.Debug("Player Advertising Id is updated successfully");
        ZorbGm::Config().SetIsAdvertisingIdUpdated(true);
    } else {
        kLog.Error("Player Advertising Id could NOT be updated! Retrying...");
        RetryLater(again);
    }
}

void ZorbGmReporting::UpdateAbTestAttributes(int abTestId, int abTestGroup, std::function<void(bool)> callback) {
    CoroutineController::StartCoroutine(this, AbTestRoutine(abTestId, abTestGroup, std::move(callback)));
}

Routine ZorbGmReporting::AbTestRoutine(int abTestId, int abTestGroup, std::function<void(bool)> callback) {
    if (!HasPlayerId("UpdateAbTestAttributesCoroutine")) co_return;

    const HttpCall call(ZorbGmHelper::PlayerRequest(
        "/updatePlayerAbTestAttributes", {{"abTestId", ToText(abTestId)}, {"abTestGroup", ToText(abTestGroup)}}));
    kLog.Debug("Sending updatePlayerAbTestAttributes request");
    co_await call;

    const bool success = call.Response().IsOk();
    if (success) {
        kLog.Debug("AB Test Attributes is updated successfully");
    } else {
        kLog.Error("AB Test update FAILED!");
    }
    if (callback) callback(success);
}

void ZorbGmReporting::UpdatePushToken(const std::string& pushToken) {
    kLog.Debug("A push token will be sent", "UpdatePushToken");
    ZorbGm::DoAfterInitialized(
        this, [this, pushToken] { CoroutineController::StartCoroutine(this, PushTokenRoutine(pushToken)); });
}

Routine ZorbGmReporting::PushTokenRoutine(std::string pushToken) {
    if (pushToken.empty()) {
        kLog.Error("Push token can NOT be empty");
        co_return;
    }
    if (ZorbGm::Config().IsPushTokenSent()) {
        kLog.Warning("PushToken is ALREADY updated!", "UpdatePushTokenRoutine");
        co_return;
    }
    if (!HasPlayerId("UpdatePushTokenRoutine")) co_return;

    const HttpCall call(ZorbGmHelper::PlayerRequest("/updatePlayerPushAttributes", {{"pushToken", pushToken}}));
    co_await call;

    if (ZorbGmHelper::AcceptedReply(call.Response())) {
        kLog.Debug("Push Token is updated successfully");
        ZorbGm::Config().SetIsPushTokenSent(true);
    } else {
        kLog.Error("Push Attributes Update FAILED!" + ZorbGmHelper::Describe(call.Response()));
        RetryLater([this, pushToken] { UpdatePushToken(pushToken); });
    }
}
