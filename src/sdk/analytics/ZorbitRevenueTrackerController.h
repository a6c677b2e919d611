#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "sdk/ads/ZorbImpressionData.h"
#include "sdk/analytics/ZorbitRevenueTracker.h"

/// Collects the revenue of ad impressions and adds it to every milestone's total, at an interval and whenever the
/// app loses focus.
class ZorbitRevenueTrackerController : public Component {
public:
    struct Setup {
        std::vector<RevenueInfoDTO> milestones = {{0.03f, "_03"}, {0.05f, "_05"}, {0.1f, "_10"},
                                                  {0.2f, "_20"},  {0.5f, "_50"},  {1.0f, "_100"}};
        int flushInterval = 10;  ///< Seconds of game time.
        RevenueReceivers receivers;
    };

    explicit ZorbitRevenueTrackerController(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void OnImpressionTracked(const ZorbImpressionData& impression);
    Routine FlushRoutine();
    void Flush();

    Setup _setup;
    std::vector<ZorbitRevenueTracker> _revenueTrackers;
    std::vector<double> _trackedRevenues;  ///< Not yet added.
};
