#pragma once

#include <string>

#include "sdk/runtime/ZorbLog.h"

/// One milestone of an install's ad revenue.
struct RevenueInfoDTO {
    float Threshold = 0;  ///< US dollars.
    std::string Suffix;   ///< Of the event's name and of the stored entries.
};

/// Who hears of a milestone.
struct RevenueReceivers {
    bool SendAppsflyer = true;
    bool SendFacebook = true;
    bool SendFirebase = true;
};

/// Keeps the stored total towards one milestone, and sends the milestone's event once for an install.
class ZorbitRevenueTracker {
public:
    static constexpr ZorbLog kLog{"ZorbitRevenueTrackerController", DebugLevels::Debug};

    /// With duplicates allowed, it sends the event again each time the total is back at the threshold.
    ZorbitRevenueTracker(RevenueInfoDTO milestone, RevenueReceivers receivers, bool disableDuplicates = true)
        : _milestone(std::move(milestone)), _receivers(receivers), _disableDuplicates(disableDuplicates) {}

    float RevenueAmount() const;
    void SetRevenueAmount(float amount);
    bool IsRevenueSent() const;

    /// If the milestone is due, sends it and takes the amount off the total.
    void TrySendRevenue(float amount);

private:
    void Send(const std::string& eventName) const;

    RevenueInfoDTO _milestone;
    RevenueReceivers _receivers;
    bool _disableDuplicates;
    bool _sending = false;
};
