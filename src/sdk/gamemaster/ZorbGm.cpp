/*
 * Signs the player in at the service and keeps one shared Client behind the static functions.
 * Build comes first and makes the services; Initialize then stores the config, waits for a
 * connection and starts InitializeRoutine, which sends the request. A readable reply goes to
 * Accept, which fills the state and raises the events. Anything else goes to
 * OnInitializationFailed, which books another Initialize after a delay, so attempts repeat until a
 * player id is known. The service's clock has a status of its own and is fed by the initialise
 * reply or by FetchServerDateTimeAsync.
 */
#include "sdk/gamemaster/ZorbGm.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "sdk/gamemaster/DateTexts.h"
#include "sdk/gamemaster/InitializeMessages.h"
#include "sdk/gamemaster/ZorbGmHelper.h"
#include "sdk/gamemaster/ZorbGmLiveTune.h"
#include "sdk/gamemaster/ZorbGmPlayerProgress.h"
#include "sdk/gamemaster/ZorbGmPlayerProperties.h"
#include "sdk/gamemaster/ZorbGmRemoteSettings.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/DateTimeExtensions.h"
#include "sdk/runtime/InternetConnectionController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

using InitializationStatus = ZorbGm::InitializationStatus;
using ServerTimeStatus = ZorbGm::ServerTimeStatus;

constexpr ZorbLog kLog{"ZorbGm", DebugLevels::Debug};
constexpr char kClientApiVersion[] = "1.2";
constexpr int kFirstTimeoutSeconds = 5;  ///< Short, because the game's start waits for this attempt.
constexpr float kAdvertisingIdWaitSeconds = 5;
constexpr char kAndroidStorePage[] = "https://play.google.com/store/apps/details?id=";
constexpr char kAppleStorePage[] = "https://apps.apple.com/app/id";

// Made as one unit by Build, because playerProgress needs a setting that is known only then.
struct ClientServices {
    explicit ClientServices(bool persistentProgress) : playerProgress(persistentProgress) {}

    ZorbGmPlayerProperties playerProperties;
    ZorbGmReporting reporting;
    ZorbGmLiveTune liveTune;
    ZorbGmPlayerProgress playerProgress;
};

struct Client {
    std::string baseUrl;
    ZorbGmGameSettings gameSettings;
    std::optional<ZorbGmConfig> config;
    // Zero means not initialised: IsInitialized() tests this and not the status.
    std::int64_t playerId = 0;
    Json parameters;
    InitializationStatus status = InitializationStatus::NotStarted;
    // Stays set after the first failure, and Build does not clear it; later attempts then use the
    // longer-term timeout and the retry status.
    bool hasFailedOnce = false;

    ServerTimeStatus serverTimeStatus = ServerTimeStatus::NotStarted;
    DateTime serverTime;
    TimeSpan deviceLead;  ///< How far the device's clock is ahead of the service's.

    Event<const Json&, const ZorbGmGameSettings&> initialized;
    Event<InitializationStatus> statusChanged;
    Event<ServerTimeStatus> serverTimeStatusChanged;
    Event<> sentPlayerProperty;
    std::optional<ClientServices> services;
};

Client& State() {
    return Slot<Client>();
}

// Throws instead of handing out an empty optional when a service is asked for before Build.
ClientServices& Services() {
    if (!State().services) throw std::logic_error("The scene has no ZorbGmController, or it has not woken yet");
    return *State().services;
}

// Stores the status before raising, so a listener that reads Status() sees the new value; setting
// the same status again raises nothing.
void SetStatus(InitializationStatus status) {
    if (std::exchange(State().status, status) != status) State().statusChanged.Raise(status);
}

void SetServerTimeStatus(ServerTimeStatus status) {
    if (std::exchange(State().serverTimeStatus, status) != status) State().serverTimeStatusChanged.Raise(status);
}

// The time is stored before the status changes, so listeners to the status can already call
// ServerTimeNow().
void AcceptServerTime(std::int64_t unixMilliseconds) {
    ZorbGm::SetServerTime(DateTimeExtensions::FromUnixTimestamp(unixMilliseconds));
    SetServerTimeStatus(ServerTimeStatus::Initialized);
}

// Fills the whole state before raising anything, so handlers of Initialized can use the player id,
// the settings and the A/B group. During that event IsInitialized() is already true while Status()
// still has its earlier value.
void Accept(InitializeReply reply, bool sentAdvertisingId) {
    Client& client = State();
    client.parameters = std::move(reply.parameters);
    client.playerId = reply.playerId;
    if (reply.abTest) {
        client.config->SetAbTestId(reply.abTest->id);
        client.config->SetAbTestGroup(reply.abTest->group);
    }
    // Marked only after an accepted reply to a request that carried the id; a failed attempt
    // leaves the flag as it was.
    if (sentAdvertisingId) client.config->SetIsAdvertisingIdUpdated(true);
    client.gameSettings.CopyFrom(reply.gameSettings);
    if (reply.serverTime) AcceptServerTime(*reply.serverTime);

    client.initialized.Raise(client.parameters, client.gameSettings);
    SetStatus(InitializationStatus::Initialized);
    kLog.Debug("Initialization to GM server completed! PlayerId: " + ToText(client.playerId), "InitializeRoutine");
}

// Both ways to fail, a bad response and a missing or unreadable timestamp, end in Failed, from
// which FetchServerDateTimeAsync may start again.
void OnServerTimeReply(const HttpResponse& response) {
    if (!response.IsOk()) {
        kLog.Error("Failed to connect server time endpoint " + response.error);
        SetServerTimeStatus(ServerTimeStatus::Failed);
        return;
    }
    const Json reply = ParseJson(response.body).value_or(Json());
    if (const auto timestamp = ParseLong(ZorbGmHelper::MemberText(reply, "timestamp").value_or(""))) {
        AcceptServerTime(*timestamp);
    } else {
        kLog.Error("Failed to parse unix millie seconds while trying to get date time from server!");
        SetServerTimeStatus(ServerTimeStatus::Failed);
    }
}

// The lambda's own copy of seconds is the countdown, lowered by the frame time at each check. With
// 5 seconds and frames of 0.5 the tenth check reaches 0 and ends the wait. The caller is not told
// whether the condition or the time ended it.
Wait WaitUntilWithTimeout(std::function<bool()> condition, float seconds) {
    auto isOver = [=]() mutable { return (seconds -= Time::Delta()) <= 0 || condition(); };
    return Wait::Until(isOver);
}

// A zero id counts as an answer too, because the config sets this flag before it looks at the id.
bool HasAdvertisingIdAnswer() {
    return ZorbGm::Config().IsAdvertisingIdReceived();
}

}  // namespace

// Resets the sign-in state without raising StatusChanged. The config, the server time and the
// event subscriptions are kept.
void ZorbGm::Build(const ZorbGmGameSettings& gameSettings, std::string baseUrl) {
    Client& client = State();
    client.playerId = 0;
    client.parameters = Json();
    client.status = InitializationStatus::NotStarted;
    CoroutineController::Reset();
    // Paths are appended with a leading slash, so trailing ones are removed here: a base ending in
    // "//" loses both.
    client.baseUrl = std::move(baseUrl);
    while (client.baseUrl.ends_with('/')) client.baseUrl.pop_back();
    client.gameSettings = gameSettings;
    // Destroys any earlier services, so references obtained from Reporting(), LiveTune() and the
    // like must not be kept across a Build.
    client.services.emplace(gameSettings.persistentProgressEnabled);
}

void ZorbGm::Initialize(ZorbGmConfig config) {
    if (IsInitialized()) {
        kLog.Warning("Already initialized!", "Initialize");
        return;
    }
    // Stored before the game id is checked, so HasConfig() is true even when the id is 0 and no
    // request follows. On a retry the argument is a copy of this same config, which keeps its
    // in-memory flags.
    State().config = std::move(config);
    if (Config().GameId() == 0) {
        kLog.Error("Please change default gameId to a valid value!");
        return;
    }

    if (!InternetConnectionController::HasConnection()) SetStatus(InitializationStatus::WaitingToConnectInternet);
    InternetConnectionController::DoAfterConnectionAvailable(Owner::Run(), [] {
        kLog.Debug("Initialization is started");
        SetStatus(InitializationStatus::Initializing);
        CoroutineController::StartCoroutine(Owner::Run(), InitializeRoutine());
    });
}

Routine ZorbGm::InitializeRoutine() {
    // Checked again because Initialize may have been called twice before a reply came, and the
    // other attempt can have succeeded meanwhile.
    if (IsInitialized()) {
        kLog.Warning("Already initialized!", "InitializeRoutine");
        co_return;
    }
    // On an iPhone the id can arrive after the config was made. Waiting gives this request a
    // chance to carry it, but a missing answer delays the request by about five seconds at most.
    if (Platform::Current().device.GetPlatform() == DevicePlatform::IPhone) {
        const Wait advertisingId = WaitUntilWithTimeout(HasAdvertisingIdAnswer, kAdvertisingIdWaitSeconds);
        co_await advertisingId;
    }

    kLog.Debug("Initialize: " + Config().ToString());
    // Read before the request is sent: an id that arrives while the call is under way was not part
    // of it and must not be marked as reported.
    const bool sendsAdvertisingId = !Config().AdvertisingId().empty();
    kLog.Debug("Sending INITIALIZATION request to server: " + ZorbGmTrackerUrl());
    const bool isRetry = State().hasFailedOnce;
    if (isRetry) SetStatus(InitializationStatus::RetryingToSolveConnectionProblems);
    const HttpCall call(InitializeRequest(Config(), isRetry ? ZorbGmHelper::kTimeoutSeconds : kFirstTimeoutSeconds));
    co_await call;

    kLog.Debug("Received initialization response.");
    if (std::optional<InitializeReply> reply = InitializeReply::Read(call.Response())) {
        Accept(std::move(*reply), sendsAdvertisingId);
    } else {
        kLog.Warning("Initialization FAILED!" + ZorbGmHelper::Describe(call.Response()));
        OnInitializationFailed();
    }
}

// The retry goes through Initialize, so the connection is checked again each time. It is booked
// before Failed is announced, and there is no limit on the number of attempts.
void ZorbGm::OnInitializationFailed() {
    State().hasFailedOnce = true;
    CoroutineController::DoAfterGivenTime(Owner::Run(), ZorbGmHelper::kRetrySeconds, [] { Initialize(Config()); });
    SetStatus(InitializationStatus::Failed);
}

void ZorbGm::DoAfterInitialized(Owner owner, Action action) {
    // The lambda takes the reply's two arguments, which selects the other overload.
    DoAfterInitialized(owner, [action = std::move(action)](const Json&, const ZorbGmGameSettings&) { action(); });
}

// Runs the action at once if the player id is known, otherwise once when the reply is accepted. An
// action given inside an Initialized handler therefore runs immediately.
void ZorbGm::DoAfterInitialized(Owner owner, ReplyAction action) {
    if (IsInitialized()) {
        action(State().parameters, GameSettings());
    } else {
        Initialized().SubscribeOnce(owner, std::move(action));
    }
}

std::optional<std::string> ZorbGm::ReplyText(const char* name) {
    return ZorbGmHelper::MemberText(State().parameters, name);
}

void ZorbGm::SetServerTime(DateTime time) {
    Client& client = State();
    client.serverTime = time;
    // Keeping the difference lets the service's clock run on without further requests. If the
    // device says 12:05 and the service 12:00, the lead is 5 minutes, and at 12:15 on the device
    // ServerTimeNow() gives 12:10.
    client.deviceLead = Time::UtcNow() - time;
    kLog.Info(fmt::format("Server Time is set to {} Time Difference is {}", GeneralDateText(ServerTimeNow()),
                          ToText(client.deviceLead.TotalSeconds())));
}

DateTime ZorbGm::ServerTimeNow() {
    if (FetchServerTimeStatus() != ServerTimeStatus::Initialized) return kMinUtcDateTime;
    return Time::UtcNow() - State().deviceLead;
}

// Allows one request at a time, even when forced. A known time is fetched again only with
// forceFetch, and ServerTimeNow() returns kMinUtcDateTime from then until a reply is accepted.
void ZorbGm::FetchServerDateTimeAsync(int timeoutSeconds, bool forceFetch) {
    const ServerTimeStatus status = FetchServerTimeStatus();
    if (status == ServerTimeStatus::Initializing || (status == ServerTimeStatus::Initialized && !forceFetch)) return;

    SetServerTimeStatus(ServerTimeStatus::Initializing);
    SendHttp(Owner::Run(),
             {.method = HttpRequest::Method::Get,
              .url = ZorbGmBaseUrl() + "/getServerTime",
              .timeoutSeconds = timeoutSeconds,
              .headers = {"Content-Type: application/json"}},
             OnServerTimeReply);
}

// Needs a stored config, since Config() throws without one.
HttpForm ZorbGm::CreateRequest() {
    return {{"clientApiVersion", kClientApiVersion},
            {"secretKey", Config().SecretKey()},
            {"gameId", ToText(Config().GameId())}};
}

void ZorbGm::OpenStorePage() {
    Device& device = Platform::Current().device;
    // Every platform but Android takes the Apple page, a simulated device included.
    const char* page = device.GetPlatform() == DevicePlatform::Android ? kAndroidStorePage : kAppleStorePage;
    device.OpenUrl(page + PercentEncode(GameSettings().appStoreId.value_or("")));
}

void ZorbGm::SendPlayerProperty(int /*id*/, const std::string& /*value*/) {
    Log::Error("SendPlayerProperty is not ready for production yet, use it on Local mode.");
}

void ZorbGm::SendDeviceProperties(const std::string& /*deviceName*/, const std::string& /*deviceId*/) {
    Log::Error("Do not use this function, waiting for end-point url and implementation is not ready yet!");
}

std::int64_t ZorbGm::PlayerId() {
    return State().playerId;
}
InitializationStatus ZorbGm::Status() {
    return State().status;
}
bool ZorbGm::HasConfig() {
    return State().config.has_value();
}
// The optional's value() does the throwing. A later Initialize assigns into the same object, so a
// held reference then shows the new config.
ZorbGmConfig& ZorbGm::Config() {
    return State().config.value();
}
const ZorbGmGameSettings& ZorbGm::GameSettings() {
    return State().gameSettings;
}
// Lives in a slot of its own and not in ClientServices, so it can be used before Build and is not
// replaced by it.
ZorbRemoteSettingsProvider& ZorbGm::RemoteSettings() {
    return Slot<ZorbGmRemoteSettings>();
}
ZorbGmReporting& ZorbGm::Reporting() {
    return Services().reporting;
}
ZorbGmLiveTune& ZorbGm::LiveTune() {
    return Services().liveTune;
}
ZorbGmPlayerProgress& ZorbGm::PlayerProgress() {
    return Services().playerProgress;
}
ZorbGmPlayerProperties& ZorbGm::PlayerProperties() {
    return Services().playerProperties;
}
ServerTimeStatus ZorbGm::FetchServerTimeStatus() {
    return State().serverTimeStatus;
}
DateTime ZorbGm::ServerTime() {
    return State().serverTime;
}
const std::string& ZorbGm::ZorbGmBaseUrl() {
    return State().baseUrl;
}
Event<const Json&, const ZorbGmGameSettings&>& ZorbGm::Initialized() {
    return State().initialized;
}
Event<InitializationStatus>& ZorbGm::StatusChanged() {
    return State().statusChanged;
}
Event<ServerTimeStatus>& ZorbGm::FetchServerTimeStatusChanged() {
    return State().serverTimeStatusChanged;
}

Event<>& ZorbGm::SentPlayerPropertyToGameMaster() {
    return State().sentPlayerProperty;
}
