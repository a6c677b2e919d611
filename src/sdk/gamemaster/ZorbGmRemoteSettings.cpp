#include "sdk/gamemaster/ZorbGmRemoteSettings.h"

#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbRemoteSettingsProvider", DebugLevels::Info};
constexpr char kStoredCopyKey[] = "settings";

}  // namespace

ZorbGmRemoteSettings::ZorbGmRemoteSettings() {
    ZorbGm::Initialized().SubscribeOnce(this, &ZorbGmRemoteSettings::NimbGmOnInitialized);
    ZorbGm::StatusChanged().Subscribe(this, &ZorbGmRemoteSettings::NimbGmOnStatusChanged);
}

void ZorbGmRemoteSettings::NimbGmOnInitialized() {
    const std::optional<std::string> text = ZorbGm::ReplyText("settings");
    if (!text) {
        kLog.Debug("Server did NOT return any RemoteSettings");
        InitializeInOfflineMode();
        return;
    }
    _hasHadReceipt = true;
    if (LoadSettings(*text)) Preferences::Current().SetString(kStoredCopyKey, *text);
    SetRemoteSettingsReceived(true);
}

void ZorbGmRemoteSettings::NimbGmOnStatusChanged(ZorbGm::InitializationStatus status) {
    using enum ZorbGm::InitializationStatus;
    if (status == WaitingToConnectInternet || status == Failed) InitializeInOfflineMode();
}

void ZorbGmRemoteSettings::InitializeInOfflineMode() {
    if (std::exchange(_hasHadReceipt, true)) return;
    const Preferences& store = Preferences::Current();
    const std::string copy = store.GetString(kStoredCopyKey);
    // No reply can bring a longer copy; one kept by an older version would slow every launch that reads it.
    const bool isUsable = store.Has(kStoredCopyKey) && copy.size() <= HttpResponse::kLongestBody;
    if (!isUsable && store.Has(kStoredCopyKey)) kLog.Warning("The stored settings are too long to read");
    LoadSettings(isUsable ? copy : "");
    SetRemoteSettingsReceived(isUsable);
}
