/*
 * Gathers impression revenues in memory and feeds them to one tracker for each milestone, which
 * keeps its own stored total. Start builds the trackers, and once the game-master client is ready
 * the routine flushes them at intervals.
 */
#include "sdk/analytics/ZorbitRevenueTrackerController.h"

#include <fmt/format.h>

#include <thread>

#include "sdk/ads/ZorbAd.h"
#include "sdk/gamemaster/ZorbGm.h"

namespace {

constexpr ZorbLog kLog = ZorbitRevenueTracker::kLog;

}  // namespace

void ZorbitRevenueTrackerController::OnEnable() {
    ZorbAd::ImpressionTracked().Subscribe(this, &ZorbitRevenueTrackerController::OnImpressionTracked);
}

void ZorbitRevenueTrackerController::Start() {
    for (const RevenueInfoDTO& milestone : _setup.milestones)
        _revenueTrackers.emplace_back(milestone, _setup.receivers);
    kLog.Debug(fmt::format("Initializing ZorbGMRevenueTracker.\nThread ID: {}",
                           std::hash<std::thread::id>()(std::this_thread::get_id())));
    kLog.Debug(fmt::format("{} tracker found.", _revenueTrackers.size()));

    ZorbGm::DoAfterInitialized(this, [this] {
        // Totals left by an earlier run may already reach their threshold, so they are tried
        // before any new revenue comes in.
        for (ZorbitRevenueTracker& tracker : _revenueTrackers) tracker.TrySendRevenue(tracker.RevenueAmount());
        StartRoutine(FlushRoutine());
    });
}

void ZorbitRevenueTrackerController::OnDisable() {
    ZorbAd::ImpressionTracked().UnsubscribeAll(this);
}

void ZorbitRevenueTrackerController::OnApplicationFocus(bool focused) {
    if (!focused) Flush();
}

void ZorbitRevenueTrackerController::OnImpressionTracked(const ZorbImpressionData& impression) {
    kLog.Debug(fmt::format("Tracked/cached revenue for revenue tracker, the revenue was: {}", impression.Revenue));
    _trackedRevenues.push_back(impression.Revenue);
}

Routine ZorbitRevenueTrackerController::FlushRoutine() {
    while (true) {
        // The wait comes first, so the routine's first flush is one full interval after
        // initialization.
        co_await Wait::Seconds(_setup.flushInterval);
        Flush();
    }
}

void ZorbitRevenueTrackerController::Flush() {
    // Before Start has built the trackers, revenues stay in the list for a later flush.
    if (_revenueTrackers.empty()) return;

    // Taken out first, so that an impression which arrives meanwhile waits for the next flush.
    const std::vector<double> revenues = std::exchange(_trackedRevenues, {});
    kLog.Debug(fmt::format("Flushing cached revenues to the related SDKs, sending {} revenues.", revenues.size()));
    for (ZorbitRevenueTracker& tracker : _revenueTrackers) {
        // Each revenue is added and tested on its own. With 0.02 and 0.02 on empty totals, "_03"
        // sends at 0.04 and drops to zero, while "_05" keeps 0.04 for later.
        for (const double revenue : revenues) {
            tracker.SetRevenueAmount(tracker.RevenueAmount() + static_cast<float>(revenue));
            tracker.TrySendRevenue(tracker.RevenueAmount());
        }
    }
}
