#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/JsonFwd.h"
#include "engine/platform/Http.h"
#include "sdk/gamemaster/ZorbGmConfig.h"
#include "sdk/gamemaster/ZorbGmGameSettings.h"

class Routine;
class ZorbGmLiveTune;
class ZorbGmPlayerProgress;
class ZorbGmPlayerProperties;
class ZorbGmReporting;
class ZorbRemoteSettingsProvider;

/// The game-master client: knows who the player is at the service, and keeps asking until it does.
/// ZorbGmControllerBase builds and starts it.
class ZorbGm {
public:
    enum class InitializationStatus {
        Failed = -1,
        NotStarted = 0,
        Initializing = 1,
        RetryingToSolveConnectionProblems = 2,
        WaitingToConnectInternet = 3,
        Initialized = 5,
    };
    enum class ServerTimeStatus { Failed = -1, NotStarted = 0, Initializing = 1, Initialized = 5 };
    using ReplyAction = std::function<void(const Json& parameters, const ZorbGmGameSettings&)>;

    /// The platform id of a device that is neither an iPhone nor an Android one.
    static constexpr int kSimulatePlatform = 0;
    static constexpr DateTime kMinUtcDateTime = DateTime::Min();

    /// Makes the client and its services, for the service at this address.
    static void Build(const ZorbGmGameSettings& gameSettings, std::string baseUrl);
    static void Initialize(ZorbGmConfig config);

    static bool IsInitialized() { return PlayerId() != 0; }
    static std::int64_t PlayerId();
    static InitializationStatus Status();
    static void DoAfterInitialized(Owner owner, Action action);
    static void DoAfterInitialized(Owner owner, ReplyAction action);
    /// The text form of a member of the initialise reply, if there is one.
    static std::optional<std::string> ReplyText(const char* name);

    static bool HasConfig();
    /// Throws before Initialize.
    static ZorbGmConfig& Config();
    static const ZorbGmGameSettings& GameSettings();
    static ZorbRemoteSettingsProvider& RemoteSettings();
    /// These four throw before Build.
    static ZorbGmReporting& Reporting();
    static ZorbGmLiveTune& LiveTune();
    static ZorbGmPlayerProgress& PlayerProgress();
    static ZorbGmPlayerProperties& PlayerProperties();

    static ServerTimeStatus FetchServerTimeStatus();
    /// As it was received.
    static DateTime ServerTime();
    static void SetServerTime(DateTime time);
    /// The service's clock; kMinUtcDateTime while that is unknown.
    static DateTime ServerTimeNow();
    static void FetchServerDateTimeAsync(int timeoutSeconds, bool forceFetch);

    static const std::string& ZorbGmBaseUrl();
    static std::string ZorbGmTrackerUrl() { return ZorbGmBaseUrl() + "/tracker"; }
    /// The fields that every tracker request begins with.
    static HttpForm CreateRequest();
    static void OpenStorePage();

    /// Reserved: the service has no path for either, so both only report that.
    static void SendPlayerProperty(int id, const std::string& value);
    static void SendDeviceProperties(const std::string& deviceName, const std::string& deviceId);

    /// Raised once, when the player id is known and before the status says so.
    static Event<const Json&, const ZorbGmGameSettings&>& Initialized();
    static Event<InitializationStatus>& StatusChanged();
    static Event<ServerTimeStatus>& FetchServerTimeStatusChanged();
    /// Reserved along with SendPlayerProperty.
    static Event<>& SentPlayerPropertyToGameMaster();

private:
    static Routine InitializeRoutine();
    static void OnInitializationFailed();
};
