#pragma once

#include "engine/core/Lifetime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Time.h"
#include "sdk/gamemaster/SessionRecords.h"
#include "sdk/runtime/AdFormat.h"

struct HttpResponse;

/// Tells the service how long the player plays and which ads were seen: every 30 seconds, and whenever play stops.
/// In the service's legacy mode it sends plain counters instead, and does not wait to hear whether they arrived.
class ZorbGmSessionReporting : public Tracked {
public:
    ZorbGmSessionReporting();

    /// Time in a full-screen ad is not play.
    void OnAdStarted();
    void OnAdFinished();
    void SaveAdWatched(const ImpressionData& impression);
    void SaveAdWatched(AdFormat format);
    void UpdateEstimatedAdRevenue(double revenue, AdFormat format);

    /// Sends all that is pending; with updateDuration, adds these seconds first.
    void ReportSession(int duration, bool updateDuration);
    void NotifyServerWithKeys();
    void StartIntervalRoutine();
    void StopIntervalRoutine();

private:
    /// One ad format since the last legacy report.
    struct AdTally {
        int views = 0;
        double estimatedRevenue = 0;
    };

    void StartTiming();
    void OnPresenceChanged(bool isPresent);
    void StopTimer();
    void ResumeTimer();
    Routine IntervalRoutine();

    void SendSessionData(bool needsDuration);
    void OnSessionDataReply(const HttpResponse& response, const SentSessionDataContainer& sent);
    Routine NotifyServerRoutine();
    void SendLegacyReport();
    AdTally* TallyOf(AdFormat format);

    Stopwatch _timer;
    bool _isAdInProgress = false;
    bool _isReportInProgress = false;
    AdTally _banners;
    AdTally _interstitials;
    AdTally _rewardedVideos;
};
