/*
 * Feeds the crash reporter with context. Initialize hooks up the player id, the log messages and
 * the screen changes, then sets a flag in the shared CrashContext that SetCustomKey and
 * LogException check before they reach the SDK. Each screen change rewrites one custom key with
 * the whole list of recent screens.
 */
#include "sdk/analytics/ZorbCrashlyticsController.h"

#include <deque>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "sdk/analytics/ReceiverSdks.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/navigation/ContentManagerBase.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbCrashlyticsController", DebugLevels::Debug};

struct NavigationScreenInfo {
    std::string name;
    std::uint64_t index = 0;
};

struct CrashContext {
    bool initialized = false;
    std::deque<NavigationScreenInfo> screens;  ///< Oldest first.
    std::uint64_t nextScreenIndex = 0;
};

CrashAnalyticsSdk& Sdk() {
    return ExternalSdk<CrashAnalyticsSdk>::Get();
}

void AddScreen(const std::string& contentType) {
    auto& context = Slot<CrashContext>();
    // Drops the oldest screen at the limit, while the index keeps counting. After six screens with
    // indices 0 to 5 the list holds 1 to 5, which shows that one has gone.
    if (context.screens.size() == ZorbCrashlyticsController::kMaxNavigationScreens) context.screens.pop_front();
    context.screens.push_back({contentType, context.nextScreenIndex++});

    Json list = Json::array();
    for (const auto& [name, index] : context.screens) list.push_back({{"Name", name}, {"Index", index}});
    ZorbCrashlyticsController::SetCustomKey("navigation", WriteJson(list));
}

}  // namespace

void ZorbCrashlyticsController::Initialize() {
    kLog.Debug("Firebase crashlytics initializing...");
    Sdk().SetUncaughtExceptionsFatal(true);
    ZorbGm::DoAfterInitialized(Owner::Run(), [] { Sdk().SetUserId(ToText(ZorbGm::PlayerId())); });
    Log::Written().Subscribe(Owner::Run(), [](LogType, const std::string& message) { Sdk().LogBreadcrumb(message); });
    ContentManagerBase::ActiveContentTypeChanged().Subscribe(Owner::Run(), AddScreen);

    // Must be set before the next line, since SetCustomKey ignores calls while the flag is false.
    Slot<CrashContext>().initialized = true;
    SetCustomKey("environment", "Production");
    kLog.Debug("Initialized!");
}

void ZorbCrashlyticsController::SetCustomKey(const std::string& key, const std::string& value) {
    if (!Slot<CrashContext>().initialized) return;
    Sdk().SetCustomKey(key, value);
    kLog.Debug("Custom key updated: " + key + " - " + value);
}

void ZorbCrashlyticsController::LogException(const std::exception& exception) {
    // Only the text of what() is passed on, not the exception's type.
    if (Slot<CrashContext>().initialized) Sdk().RecordException(exception.what());
}
