/*
 * Describes this install to the service from two kinds of state. Device facts, the A/B group and
 * the received flag are members, which go along with a copy and end with the run; the advertising
 * id, attribution, push token, dates and sent flags go through Store() to the preferences, which
 * all copies share. The constructor settles whether this is the first session, then asks for the
 * advertising id. An id passes through OnAdvertisingIdReceived, whether the device gives it at
 * once or a caller delivers it later.
 */
#include "sdk/gamemaster/ZorbGmConfig.h"

#include <fmt/format.h>

#include "engine/core/Slot.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "sdk/gamemaster/DateTexts.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/runtime/DeviceUtility.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbGmConfig", DebugLevels::Debug};

// Only the presence of this key matters: the constructor stores 0 and tests it with Has().
constexpr char kIsFirstTimeKey[] = "gmIsFirstTime";
// Installs already hold values under these names, so renaming a key would lose what was stored.
constexpr char kInitialLaunchTimeKey[] = "gmInitialLaunchTime";
constexpr char kLastActiveAtKey[] = "gmLastActiveAt";
constexpr char kAdvertisingIdKey[] = "gmAdvertisingId";
constexpr char kConversionDataKey[] = "gmConversionData";
constexpr char kRefSourceKey[] = "gmRefSource";
constexpr char kRefCampaignKey[] = "gmRefCampaign";
constexpr char kRefAdGroupKey[] = "gmRefAdGroup";
constexpr char kRefCreativeKey[] = "gmRefCreative";
constexpr char kPushTokenKey[] = "gmPushToken";
constexpr char kIsAdvertisingIdUpdatedKey[] = "gmAdvertisingIdUpdated";
constexpr char kIsAttributionUpdatedKey[] = "gmIsAttributionUpdated";
constexpr char kIsPushTokenSentKey[] = "gmIsPushTokenSent";

// Kept outside the config because configs are copied and moved; subscribers stay attached
// whichever object receives the id.
struct ConfigEvents {
    Event<> advertisingIdReceived;
};

Preferences& Store() {
    return Preferences::Current();
}

// Text that cannot be parsed also reads as now, so a damaged launch date gives a user age of 0.
DateTime StoredDate(const char* key) {
    return ParseLongDate(Store().GetString(key)).value_or(Time::UtcNow());
}

}  // namespace

// The first-session test runs in the initialiser list, before the body writes the key it looks
// for. A second config constructed in the same run is therefore not a first session, while a copy
// of the first one still is.
ZorbGmConfig::ZorbGmConfig(int gameId, std::string secretKey)
    : _gameId(gameId),
      _secretKey(std::move(secretKey)),
      _deviceId(DeviceUtility::DeviceUniqueId()),
      _deviceModel(DeviceUtility::GetDeviceModel()),
      _deviceOs(DeviceUtility::GetDeviceOs()),
      _language(Platform::Current().device.SystemLanguage()),
      _isFirstSession(!Store().Has(kIsFirstTimeKey)) {
    Store().SetString(DeviceUtility::kDeviceIdKey, _deviceId);
    // Written once, so later runs keep counting UserAge() from the same day.
    if (_isFirstSession) {
        Store().SetInt(kIsFirstTimeKey, 0);
        Store().SetString(kInitialLaunchTimeKey, LongDateText(Time::UtcNow()));
    }
    // This can raise AdvertisingIdReceived while the object is still being constructed, so a
    // handler must not expect ZorbGm::Config() to be this config yet.
    GetAdvertisingId();
}

int ZorbGmConfig::PlatformId() const {
    switch (Platform::Current().device.GetPlatform()) {
        case DevicePlatform::IPhone: return 1;
        case DevicePlatform::Android: return 2;
        default: return ZorbGm::kSimulatePlatform;
    }
}

// An unreadable version counts as 0, which is below any positive minimum version.
float ZorbGmConfig::ClientVersion() const {
    return ParseFloat(Platform::Current().device.AppVersion()).value_or(0);
}

// A first launch at 23:00 is stored as that day's midnight, so at 01:00 the next day 25 hours have
// passed and the age is 1.
int ZorbGmConfig::UserAge() const {
    return (Time::UtcNow() - InitialLaunchTime()).Days();
}

std::string ZorbGmConfig::ToString() const {
    return fmt::format(
        "\nGameId:{}\nPlatform:{}\nDeviceId:{}\nAdvertisingId:{}\nUserAge:{}\nLang:{}\nDeviceModel:{}\nDeviceOs:{}",
        _gameId, PlatformId(), _deviceId, AdvertisingId(), UserAge(), _language, _deviceModel, _deviceOs);
}

// Without an answer the received flag stays false, and the sign-in on an iPhone goes on waiting
// for one. A zero id is returned to the caller although it is not stored.
std::string ZorbGmConfig::GetAdvertisingId() {
    const std::optional<std::string> id = Platform::Current().device.AdvertisingId();
    if (!id) {
        kLog.Warning("Failed to fetch Advertising Id for Android. The exception was: the device gave no id");
        return {};
    }
    OnAdvertisingIdReceived(*id, true);
    return *id;
}

void ZorbGmConfig::OnAdvertisingIdReceived(const std::string& advertisingId, bool trackingEnabled) {
    kLog.Debug(
        fmt::format("Advertising Id Received. Id: {}, TrackingEnabled: {}", advertisingId, ToText(trackingEnabled)));
    // Set before the zero test, so that a limited device also ends the wait for an answer.
    _isAdvertisingIdReceived = true;
    if (advertisingId == kZeroAdvertisingId) {
        // Removes an id stored by an earlier run, so it is not sent after the owner has limited
        // tracking.
        Store().Delete(kAdvertisingIdKey);
        return;
    }
    // Stored before the event, so handlers can read it with AdvertisingId().
    Store().SetString(kAdvertisingIdKey, advertisingId);
    AdvertisingIdReceived().Raise();
}

Event<>& ZorbGmConfig::AdvertisingIdReceived() {
    return Slot<ConfigEvents>().advertisingIdReceived;
}

// The fallback is only returned, not stored; RefSource() stays empty.
std::string ZorbGmConfig::GetNonEmptyRefSource() const {
    return RefSource().empty() ? "Organic" : RefSource();
}

DateTime ZorbGmConfig::InitialLaunchTime() const {
    return StoredDate(kInitialLaunchTimeKey);
}
DateTime ZorbGmConfig::LastActiveAt() const {
    return StoredDate(kLastActiveAtKey);
}
void ZorbGmConfig::SetLastActiveAt(DateTime time) {
    Store().SetString(kLastActiveAtKey, LongDateText(time));
}

std::string ZorbGmConfig::AdvertisingId() const {
    return Store().GetString(kAdvertisingIdKey);
}
std::string ZorbGmConfig::ConversionData() const {
    return Store().GetString(kConversionDataKey);
}
void ZorbGmConfig::SetConversionData(std::string data) {
    Store().SetString(kConversionDataKey, std::move(data));
}
std::string ZorbGmConfig::RefSource() const {
    return Store().GetString(kRefSourceKey);
}
void ZorbGmConfig::SetRefSource(std::string source) {
    Store().SetString(kRefSourceKey, std::move(source));
}
std::string ZorbGmConfig::RefCampaign() const {
    return Store().GetString(kRefCampaignKey);
}
void ZorbGmConfig::SetRefCampaign(std::string campaign) {
    Store().SetString(kRefCampaignKey, std::move(campaign));
}
std::string ZorbGmConfig::RefAdGroup() const {
    return Store().GetString(kRefAdGroupKey);
}
void ZorbGmConfig::SetRefAdGroup(std::string adGroup) {
    Store().SetString(kRefAdGroupKey, std::move(adGroup));
}
std::string ZorbGmConfig::RefCreative() const {
    return Store().GetString(kRefCreativeKey);
}
void ZorbGmConfig::SetRefCreative(std::string creative) {
    Store().SetString(kRefCreativeKey, std::move(creative));
}
std::string ZorbGmConfig::PushToken() const {
    return Store().GetString(kPushTokenKey);
}
// Does not touch the sent flag, which keeps its value when the token changes.
void ZorbGmConfig::SetPushToken(std::string token) {
    Store().SetString(kPushTokenKey, std::move(token));
}

// Anything but a stored 1 means not yet reported. ZorbGm sets it when a request that carried the
// id has been accepted.
bool ZorbGmConfig::IsAdvertisingIdUpdated() const {
    return Store().GetInt(kIsAdvertisingIdUpdatedKey) == 1;
}
void ZorbGmConfig::SetIsAdvertisingIdUpdated(bool updated) {
    Store().SetBool(kIsAdvertisingIdUpdatedKey, updated);
}
bool ZorbGmConfig::IsAttributionUpdated() const {
    return Store().GetInt(kIsAttributionUpdatedKey) == 1;
}
void ZorbGmConfig::SetIsAttributionUpdated(bool updated) {
    Store().SetBool(kIsAttributionUpdatedKey, updated);
}
bool ZorbGmConfig::IsPushTokenSent() const {
    return Store().GetInt(kIsPushTokenSentKey) == 1;
}
void ZorbGmConfig::SetIsPushTokenSent(bool sent) {
    Store().SetBool(kIsPushTokenSentKey, sent);
}
