/*
 * Counts occasions in the preferences and, when one is due, runs a chain of steps: ping, request
 * the review info, launch the store's flow. Each step starts the next from its callback, and a
 * failure ends the chain with a warning. The review info travels from the request to the launch
 * through the RateUs slot.
 */
#include "sdk/runtime/ZorbRateUsController.h"

#include <limits>
#include <optional>

#include "engine/core/Slot.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "sdk/gamemaster/RemoteVariables.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbRateUsController", DebugLevels::Debug};
constexpr char kTotalTryCountKey[] = "rateUsTotalTryCount";
constexpr char kInitialShownKey[] = "rateUsInGameInitialShown";
constexpr char kShownKey[] = "zorbitRateUsShown";

// The second argument of each setting is its default. The review info is held from a successful
// request until the launch has ended.
struct RateUs {
    RemoteInt interval{"rateUsInterval", 3};
    RemoteBool enabled{"rateUsEnabled", true};
    RemoteInt initialThreshold{"rateUsInitialThreshold", 2};
    std::optional<ReviewInfo> reviewInfo;
};

int CountOccasion() {
    Preferences& preferences = Preferences::Current();
    // The clamp keeps the sum in range: a stored -5 counts as 0 and gives 1, and a stored maximum
    // stays at the maximum instead of overflowing.
    const int count = std::clamp(preferences.GetInt(kTotalTryCountKey), 0, std::numeric_limits<int>::max() - 1) + 1;
    preferences.SetInt(kTotalTryCountKey, count);
    return count;
}

bool IsMultiple(int count, int divisor) {
    // A divisor of 0 means that no turn comes, and the test also keeps the remainder from dividing
    // by zero.
    return divisor != 0 && count % divisor == 0;
}

/// Reaching the first threshold begins the count anew, whatever becomes of the prompt.
bool TakeTurn(int count) {
    // With a threshold of 2 and an interval of 3, the second occasion is due and resets the count,
    // then the fifth and the eighth are due.
    Preferences& preferences = Preferences::Current();
    if (preferences.GetInt(kInitialShownKey) == 1) return IsMultiple(count, Slot<RateUs>().interval.Value());
    if (!IsMultiple(count, Slot<RateUs>().initialThreshold.Value())) return false;

    preferences.SetInt(kTotalTryCountKey, 0);
    preferences.SetInt(kInitialShownKey, 1);
    return true;
}

Routine RequestReviewInfo() {
    constexpr char kStep[] = "RequestReviewInfo";
    kLog.Debug("Start", kStep);
    const auto request = Platform::Current().device.GetStoreReview().RequestInfo();
    co_await Wait::Until(request.get(), &ReviewOperation::done);
    if (!request->error.empty()) {
        kLog.Warning("Request Review Info Error: " + request->error, kStep);
        co_await Wait::Frame();
        kLog.Warning("Error", kStep);
        co_return;
    }
    // Must be stored before the routine ends, since OnReviewInfoRequested looks for it then.
    Slot<RateUs>().reviewInfo = request->info;
    kLog.Debug("Finished", kStep);
}

Routine LaunchReviewFlow() {
    constexpr char kStep[] = "LaunchReviewFlow";
    kLog.Debug("Start", kStep);
    // A reference into the slot, so the reset below clears the shared info and not a copy.
    std::optional<ReviewInfo>& reviewInfo = Slot<RateUs>().reviewInfo;
    if (!reviewInfo) {
        kLog.Warning("There is no review info to launch with", kStep);
        co_return;
    }
    const auto flow = Platform::Current().device.GetStoreReview().Launch(*reviewInfo);
    co_await Wait::Until(flow.get(), &ReviewOperation::done);
    // Cleared even when the launch failed, so the next turn has to request new info.
    reviewInfo.reset();
    if (!flow->error.empty()) kLog.Warning("Launch Review Flow Error: " + flow->error, kStep);
    kLog.Debug("Finished", kStep);
}

void OnReviewInfoRequested(bool stopped) {
    const bool held = Slot<RateUs>().reviewInfo.has_value();
    kLog.Debug("Review info is held: " + ToText(held));
    if (stopped || !held) return;
    CoroutineController::StartCoroutine(Owner::Run(), LaunchReviewFlow(), "ZorbRateUsControllerLaunchReviewFlow");
}

void OnPingAnswered(bool reachable) {
    if (!reachable) return kLog.Warning("Ping not successful");
    // Set before the store is asked, so it stays set even if the request or launch then fails.
    Preferences::Current().SetInt(kShownKey, 1);
    kLog.Debug("Initiate Rate Us Android");
    CoroutineController::StartCoroutine(Owner::Run(), RequestReviewInfo(), "ZorbRateUsControllerRequestReviewInfo",
                                        {.onFinished = OnReviewInfoRequested});
}

}  // namespace

void ZorbRateUsController::Initialize() {
    // The first use of the slot creates the settings in it.
    Slot<RateUs>();
}

void ZorbRateUsController::ShowRateUs() {
    const int count = CountOccasion();
    // TakeTurn stands last because it may reset the stored count: while the prompt is disabled,
    // occasions are counted but the first threshold is not used up.
    if (!ZorbGm::IsInitialized() || !Slot<RateUs>().enabled.Value() || !TakeTurn(count)) return;
    InternetConnectionController::PingPublicResolver(Owner::Run(), OnPingAnswered);
}
