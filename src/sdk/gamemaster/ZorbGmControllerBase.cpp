/*
 * Ties the game-master client to the life of the scene. OnAwake builds the client and Start gives
 * it a config and starts the sign-in, in that order, because the client's services do not exist
 * before Build. Once the remote settings are ready, the controller raises its own Initialized, a
 * separate signal from the client's, and checks the minimum version. Pause, focus, quit and
 * quality changes are passed on as static events held in one shared AppSignals, so listeners need
 * no controller object.
 */
#include "sdk/gamemaster/ZorbGmControllerBase.h"

#include <fmt/format.h>

#include "engine/core/Slot.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"
#include "sdk/gamemaster/ZorbGmLiveTune.h"
#include "sdk/gamemaster/ZorbRemoteSettingsProvider.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

constexpr char kBuildNumberForcedKey[] = "IsCustomBuildNumberUsageForced";
constexpr char kBuildNumberKey[] = "CustomBuildNumber";

// The flag stays true once set, which lets late callers of DoAfterInitialized run at once instead
// of waiting for an event that has passed.
struct AppSignals {
    bool isInitialized = false;
    Event<> initialized;
    Event<bool> pauseStateChanged;
    Event<bool> focusStateChanged;
    Event<> applicationQuit;
    Event<> updateRequired;
    Event<int, int> resolutionChanged;
};

AppSignals& Signals() {
    return Slot<AppSignals>();
}

// The app can be paused or quit before Start has stored a config, and Config() would throw then.
void StampLastActive() {
    if (ZorbGm::HasConfig()) ZorbGm::Config().SetLastActiveAt(Time::UtcNow());
}

}  // namespace

ZorbGmControllerBase::ZorbGmControllerBase(Setup setup, ZorbLog log) : _setup(std::move(setup)), _log(log) {}

void ZorbGmControllerBase::OnAwake() {
    // Until this runs, pause and focus changes are logged but not passed on.
    CoroutineController::DoAfterFixedUpdate(this, [this] {
        _isFirstFrame = false;
        _log.Debug("First frame finished!");
    });
    InternetConnectionController::Initialize();
    ZorbGm::Build({.appStoreId = StoreId(),
                   .legacyMarketingEnabled = _setup.gameSettings.legacyMarketingEnabled,
                   .persistentProgressEnabled = _setup.gameSettings.persistentProgressEnabled},
                  _setup.serviceUrl);
    // Must follow Build: LiveTune() throws before it, and each Build makes a new object without
    // this subscription.
    ZorbGm::LiveTune().QualitySettingsApplied.Subscribe(this, &ZorbGmControllerBase::OnQualitySettingsApplied);
}

std::string ZorbGmControllerBase::StoreId() const {
    const Device& device = Platform::Current().device;
    switch (device.GetPlatform()) {
        case DevicePlatform::Android: return device.AppIdentifier();
        case DevicePlatform::IPhone: return _setup.gameSettings.appStoreId;
        default: return {};
    }
}

void ZorbGmControllerBase::Start() {
    _log.Debug("Initializing");
    ZorbGmConfig config(_setup.account.gameId, _setup.account.secretKey);
    // Registered before Initialize so that the signal cannot be missed. The flag is set before
    // raising, so a handler that calls DoAfterInitialized has its action run directly.
    ZorbGm::RemoteSettings().DoAfterInitialized(this, [] {
        Signals().isInitialized = true;
        Initialized().Raise();
    });
    ZorbGm::Initialize(std::move(config));
    DoAfterInitialized(this, [this] { OnSettingsReady(); });
}

// The tracking prompt is requested before the version check. An unknown answer from
// IsUpdateRequired() counts as no update.
void ZorbGmControllerBase::OnSettingsReady() {
    if (_idfaAuthenticationOnInitialize) ZorbGmIDFAController::TryToInitiateAuthorization(true, true);
    if (IsUpdateRequired().value_or(false)) {
        _log.Warning("Min Client Version requirement does NOT satisfied!");
        UpdateRequired().Raise();
    }
}

std::optional<bool> ZorbGmControllerBase::IsUpdateRequired() const {
    if (!ZorbGm::IsInitialized()) {
        _log.Warning("Zorbit GM is not initialized yet!");
        return std::nullopt;
    }
    const float version = ZorbGm::Config().ClientVersion();
    const float minimum = ZorbGm::GameSettings().minClientVersion;
    _log.Debug("ClientVersion: " + ToText(version));
    _log.Debug("MinClientVersion: " + ToText(minimum));
    return minimum > version;
}

// Waits for the remote settings, not just for the player id that ZorbGm::DoAfterInitialized waits
// for.
void ZorbGmControllerBase::DoAfterInitialized(Owner owner, Action action) {
    if (IsInitialized()) {
        action();
    } else {
        Initialized().SubscribeOnce(owner, std::move(action));
    }
}

void ZorbGmControllerBase::OnApplicationPause(bool paused) {
    _log.Debug("Paused: " + ToText(paused));
    if (_isFirstFrame) {
        _log.Debug("On first frame. Will not fire Pause event.");
        return;
    }
    // Stamped on pausing, before listeners run, because a mobile system may end a paused app
    // without a quit call. Resuming leaves the stamp alone.
    if (paused) StampLastActive();
    PauseStateChanged().Raise(paused);
}

void ZorbGmControllerBase::OnApplicationFocus(bool focused) {
    _log.Debug("Focused: " + ToText(focused));
    if (_isFirstFrame) {
        _log.Debug("On first frame. Will not fire Focus event.");
        return;
    }
    FocusStateChanged().Raise(focused);
}

// Unlike pause and focus, quitting is passed on even during the first frame.
void ZorbGmControllerBase::OnApplicationQuit() {
    StampLastActive();
    ApplicationQuit().Raise();
}

void ZorbGmControllerBase::OnQualitySettingsApplied(int qualitySetting) {
    const float multiplier = static_cast<float>(qualitySetting + 8) / 18;  // Half size at quality 1, full at 10.
    _log.Debug(fmt::format("QualitySetting: {}Multiplier: {}", qualitySetting, ToText(multiplier)),
               "ApplyQualitySettings");

    // Scaling starts from the initial size and not the current one, so repeated changes do not add
    // up. Quality 4 gives 12/18, which turns 1080 by 1920 into 720 by 1280.
    const glm::ivec2 initial{ZorbGm::LiveTune().InitialWidth(), ZorbGm::LiveTune().InitialHeight()};
    const Vec2 scaled = multiplier * Vec2(initial);
    const glm::ivec2 resolution{RoundToInt(scaled.x), RoundToInt(scaled.y)};
    Platform::Current().display.resolution = resolution;
    _log.Debug(fmt::format("Resolution is set. W: {}, H: {}", resolution.x, resolution.y));
    if (resolution == initial) return;

    _log.Debug("Resolution is changed!");
    ResolutionChanged().Raise(resolution.x, resolution.y);
}

// The switch and the number are stored under separate keys, and setting one leaves the other
// unchanged.
bool ZorbGmControllerBase::IsCustomBuildNumberUsageForced() {
    return Preferences::Current().GetInt(kBuildNumberForcedKey) == 1;
}

void ZorbGmControllerBase::SetIsCustomBuildNumberUsageForced(bool forced) {
    Preferences::Current().SetBool(kBuildNumberForcedKey, forced);
}

float ZorbGmControllerBase::CustomBuildNumber() {
    return Preferences::Current().GetFloat(kBuildNumberKey);
}
void ZorbGmControllerBase::SetCustomBuildNumber(float number) {
    Preferences::Current().SetFloat(kBuildNumberKey, number);
}

bool ZorbGmControllerBase::IsInitialized() {
    return Signals().isInitialized;
}
Event<>& ZorbGmControllerBase::Initialized() {
    return Signals().initialized;
}
Event<bool>& ZorbGmControllerBase::PauseStateChanged() {
    return Signals().pauseStateChanged;
}
Event<bool>& ZorbGmControllerBase::FocusStateChanged() {
    return Signals().focusStateChanged;
}
Event<>& ZorbGmControllerBase::ApplicationQuit() {
    return Signals().applicationQuit;
}
Event<>& ZorbGmControllerBase::UpdateRequired() {
    return Signals().updateRequired;
}
Event<int, int>& ZorbGmControllerBase::ResolutionChanged() {
    return Signals().resolutionChanged;
}
