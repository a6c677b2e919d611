#pragma once

#include <optional>
#include <string>

#include "sdk/gamemaster/GameMasterAccount.h"
#include "sdk/gamemaster/RemoteVariables.h"
#include "sdk/runtime/SingletonBehaviour.h"
#include "sdk/runtime/ZorbLog.h"

/// The app's own share of the game settings.
struct GameSettings {
    std::string appStoreId;  ///< Used on iOS only.
    bool persistentProgressEnabled = false;
    bool legacyMarketingEnabled = false;
};

/// Gives the game-master client its place in the scene: builds and starts it, tells the game when its settings are
/// ready, and passes the app's pause, focus and quit on to the SDK.
///
/// Waking it empties the registry of keyed routines, so it comes first in the scene.
class ZorbGmControllerBase : public SingletonBehaviour<ZorbGmControllerBase> {
public:
    struct Setup {
        std::string serviceUrl;  ///< The base address, without "/tracker".
        GameMasterAccount account;
        GameSettings gameSettings;
    };

    /// Whether the remote settings are ready: fresh, stored or at their defaults. The player id may still be unknown.
    static bool IsInitialized();
    static void DoAfterInitialized(Owner owner, Action action);
    /// Nothing while the service has not been heard.
    std::optional<bool> IsUpdateRequired() const;

    /// Two settings of the debug options.
    static bool IsCustomBuildNumberUsageForced();
    static void SetIsCustomBuildNumberUsageForced(bool forced);
    static float CustomBuildNumber();
    static void SetCustomBuildNumber(float number);

    static Event<>& Initialized();
    /// Neither tells of the app's own start-up.
    static Event<bool>& PauseStateChanged();
    static Event<bool>& FocusStateChanged();
    static Event<>& ApplicationQuit();
    static Event<>& UpdateRequired();
    static Event<int, int>& ResolutionChanged();

protected:
    ZorbGmControllerBase(Setup setup, ZorbLog log);

    void OnAwake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    virtual void OnQualitySettingsApplied(int qualitySetting);

private:
    std::string StoreId() const;
    void OnSettingsReady();

    Setup _setup;
    ZorbLog _log;
    RemoteBool _idfaAuthenticationOnInitialize{"idfaAuthenticationOnInitialize", true};
    bool _isFirstFrame = true;
};
