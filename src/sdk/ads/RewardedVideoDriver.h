#pragma once

#include "engine/routines/Routines.h"
#include "sdk/ads/AdFormatDriver.h"

/// Shows a rewarded video, after waiting a while for one if need be, and tells whether it was watched.
class RewardedVideoDriver : public AdFormatDriver {
public:
    RewardedVideoDriver(AdEvents& events, int waitTimeOut) : AdFormatDriver(events), _waitTimeOut(waitTimeOut) {}

    bool IsReady() const { return Network().IsRewardedVideoAvailable(); }
    /// Whether asking for one makes sense at all.
    bool IsWatchable() const;
    /// A request made while another waits takes its place.
    void Start(std::string reason, EventParameters parameters);

private:
    void ListenAndLoad() override;
    void Show();
    void WaitForFill();
    void StopWaiting();
    void GiveUp();

    void OnAvailabilityChanged(bool available);
    void OnOpened();
    void OnRewarded();
    void OnClosed();
    void OnShowFailed(const SdkError& error);
    void ReportResult();

    int _waitTimeOut;        ///< Seconds.
    RoutineHandle _timeOut;  ///< Runs exactly while a request waits for a fill.
    std::string _reason;
    EventParameters _parameters;
    bool _rewardReceived = false;
};
