/*
 * Polls the device's reachability about once a second, keeps the latest reading in the Connection
 * slot and raises an event when it flips. Initialize takes the first reading and starts the loop.
 * Pings take another path: the device's answer and a skip timer both report to one PingAttempt,
 * and a routine waits for whichever comes first, then gives its callback a yes or no.
 */
#include "sdk/runtime/InternetConnectionController.h"

#include <optional>

#include "engine/core/Slot.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

// At level Info the Debug lines below are dropped, while the warnings pass when debug mode is on.
constexpr ZorbLog kLog{"InternetConnectionController", DebugLevels::Info};
constexpr float kPollInterval = 1;
constexpr char kSkipTimerKey[] = "PingSkipTimer";

struct Connection {
    bool initialized = false;
    bool connected = false;
    std::string pingAddress = "9.9.9.9";
    Event<bool> statusChanged;
};

// Shared by the device's answer, the skip timer and the waiting routine. Both fields can end up
// set, as an answer may still arrive after the skip.
struct PingAttempt {
    std::optional<int> milliseconds;  ///< Negative for a failure.
    bool skipped = false;

    bool IsOver() const { return skipped || milliseconds; }
};

void ReadReachability() {
    auto& connection = Slot<Connection>();
    const bool connected = Platform::Current().device.IsNetworkReachable();
    // The new value is stored before the event goes out, so a subscriber that asks HasConnection
    // sees it. An unchanged reading raises nothing.
    if (std::exchange(connection.connected, connected) != connected) connection.statusChanged.Raise(connected);
}

Routine CheckInternetConnectionRoutine() {
    while (true) {
        ReadReachability();
        co_await Wait::RealSeconds(kPollInterval);
    }
}

std::shared_ptr<PingAttempt> SendPing(int timeOut) {
    const auto ping = std::make_shared<PingAttempt>();
    // Each lambda holds a share of the attempt, so a late answer still writes to a live object
    // after the routine is done.
    Platform::Current().device.Ping(Slot<Connection>().pingAddress, [ping](int time) { ping->milliseconds = time; });
    kLog.Debug("Ping started");
    // The float divisor matters: 100 ms becomes 0.1 s, where whole numbers would give 0.
    CoroutineController::DoAfterGivenTime(Owner::Run(), timeOut / 1000.0f, [ping] { ping->skipped = true; },
                                          {.key = kSkipTimerKey});
    return ping;
}

bool WasAnsweredInTime(const PingAttempt& ping, int timeOut) {
    // No time at all means that the skip timer ended the wait.
    if (!ping.milliseconds) {
        kLog.Warning("Ping failed.");
        return false;
    }
    const int time = *ping.milliseconds;
    kLog.Debug("Ping completed.");
    kLog.Debug("Ping time: " + ToText(time));
    // The limit itself still passes: with 100, an answer of 100 is in time, while 101 and -1 are
    // not.
    if (time >= 0 && time <= timeOut) return true;

    kLog.Warning("Rateus Timeout. ping.time:" + ToText(time));
    if (CoroutineController::IsCoroutineRunning(kSkipTimerKey)) CoroutineController::StopCoroutine(kSkipTimerKey);
    return false;
}

Routine PingRoutine(std::function<void(bool)> callback, int timeOut) {
    Stopwatch watch;
    watch.Start();
    const auto ping = SendPing(timeOut);
    co_await Wait::Until(ping.get(), &PingAttempt::IsOver);
    watch.Stop();
    callback(WasAnsweredInTime(*ping, timeOut));
    kLog.Debug("Watch time: " + ToText(watch.Elapsed().ticks / TimeSpan::kTicksPerMillisecond));
}

}  // namespace

void InternetConnectionController::Initialize() {
    if (std::exchange(Slot<Connection>().initialized, true)) return;
    // Read here as well as in the loop, so that HasConnection is right as soon as this returns.
    // The state starts as offline, so a device that is online raises StatusChanged now.
    ReadReachability();
    CoroutineController::StartCoroutine(Owner::Run(), CheckInternetConnectionRoutine(),
                                        "InternetConnectionControllerCheckInternetConnectionRoutine");
}

bool InternetConnectionController::HasConnection() {
    return Slot<Connection>().connected;
}

Event<bool>& InternetConnectionController::StatusChanged() {
    return Slot<Connection>().statusChanged;
}

void InternetConnectionController::DoAfterConnectionAvailable(Owner owner, Action action) {
    if (HasConnection()) return action();
    // From offline, the next change can only be to online.
    StatusChanged().SubscribeOnce(owner, std::move(action));
}

void InternetConnectionController::PingPublicResolver(Owner owner, std::function<void(bool)> callback,
                                                      int pingTimeOverride) {
    const int timeOut = pingTimeOverride == -1 ? kPingTimeOutDuration : pingTimeOverride;
    CoroutineController::StartCoroutine(std::move(owner), PingRoutine(std::move(callback), timeOut), "PingRoutine");
}

void InternetConnectionController::SetPingAddress(std::string address) {
    Slot<Connection>().pingAddress = std::move(address);
}
