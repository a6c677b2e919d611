/*
 * Shows a loaded video at once, or else waits for one under a time-out. A running _timeOut is the
 * sign that a request is waiting: OnAvailabilityChanged shows a video only while it runs, and
 * GiveUp ends the wait when it expires. During the show a reward only sets a flag, which
 * ReportResult reads shortly after the close.
 */
#include "sdk/ads/RewardedVideoDriver.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

/// A network may tell of the reward only just after the close.
constexpr float kResultDelay = 0.2f;

}  // namespace

// Does not ask whether a video is loaded, as Start can wait for one.
bool RewardedVideoDriver::IsWatchable() const {
    return InternetConnectionController::HasConnection() && IsActive();
}

void RewardedVideoDriver::Start(std::string reason, EventParameters parameters) {
    if (!IsActive()) return kLog.Warning("Rewarded Video is disabled");
    _events.RewardedAttempted.Raise();
    // Kept until ReportResult hands them back, after any wait and the video itself. A later
    // request replaces them.
    _reason = std::move(reason);
    _parameters = std::move(parameters);
    if (!IsReady()) return WaitForFill();

    // An earlier request may still be waiting, and its time-out would otherwise report failure
    // during this video.
    if (_timeOut.IsRunning()) StopWaiting();
    Show();
}

void RewardedVideoDriver::ListenAndLoad() {
    AdMediation& network = Network();
    network.RewardedOpened.Subscribe(this, &RewardedVideoDriver::OnOpened);
    network.RewardedAvailabilityChanged.Subscribe(this, &RewardedVideoDriver::OnAvailabilityChanged);
    network.RewardedClosed.Subscribe(this, &RewardedVideoDriver::OnClosed);
    network.RewardedShowFailed.Subscribe(this, &RewardedVideoDriver::OnShowFailed);
    network.RewardedClicked.Subscribe(this, [] { kLog.Info("Rewarded Video Clicked"); });
    network.Rewarded.Subscribe(this, &RewardedVideoDriver::OnRewarded);
}

void RewardedVideoDriver::Show() {
    _events.RewardedVideoStartRequestReceivedLocally.Raise();
    Network().ShowRewardedVideo();
}

void RewardedVideoDriver::WaitForFill() {
    kLog.Debug("Waiting for rewarded video to fill");
    // A repeated request starts the full wait again, so only one time-out can run.
    _timeOut.Stop();
    _timeOut = Routines::After(this, Wait::RealSeconds(_waitTimeOut), [this] { GiveUp(); });
    _events.StartedToWaitForRewardedVideo.Raise();
    kLog.Debug("Rewarded Video is NOT available yet!");
}

void RewardedVideoDriver::StopWaiting() {
    _timeOut.Stop();
    _events.StoppedToWaitForRewardedVideo.Raise();
}

void RewardedVideoDriver::GiveUp() {
    // Emptied before the events go out, so that a listener who asks for a video again finds no
    // wait running.
    _timeOut = {};
    kLog.Debug(fmt::format("Dismiss fail error: Rewarded Video Timeout with {} seconds", _waitTimeOut));
    _events.AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::NoFill);
    _events.RewardedVideoWatchableStateChanged.Raise(IsWatchable());
    _events.AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
}

void RewardedVideoDriver::OnAvailabilityChanged(bool available) {
    kLog.Info("OnRewardedVideoAvailabilityChanged. IsAvailable: " + ToText(available));
    if (!available) return;
    _events.AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::Fill);
    // A video that arrives with no request waiting is reported but not shown.
    if (!_timeOut.IsRunning()) return;

    kLog.Debug("Rewarded result is fill.");
    // The wait ends before the show, so that GiveUp cannot run while the video plays.
    StopWaiting();
    kLog.Debug("Showing rewarded video");
    Show();
}

void RewardedVideoDriver::OnOpened() {
    kLog.Info("Rewarded Video Shown");
    ZorbGm::Reporting().SaveAdWatched(AdFormat::RewardedVideo);
    _events.AdStarted.Raise(AdFormat::RewardedVideo);
}

void RewardedVideoDriver::OnRewarded() {
    kLog.Info("Rewarded Video Received Reward");
    _rewardReceived = true;
}

void RewardedVideoDriver::OnClosed() {
    kLog.Info("Rewarded Video Closed");
    CoroutineController::DoAfterGivenTime(this, kResultDelay, [this] { ReportResult(); });
}

void RewardedVideoDriver::OnShowFailed(const SdkError& error) {
    WarnOf(error);
    // Cleared so that the next video cannot inherit a reward.
    _rewardReceived = false;
    kLog.Debug("Enqueue rewarded video");
    _events.AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Error);
}

void RewardedVideoDriver::ReportResult() {
    // Copied, as whoever hears of the result may ask for the next video at once.
    const std::string reason = _reason;
    const EventParameters parameters = _parameters;
    // Reads and clears the flag in one step, before any listener can start another video. A reward
    // before or just after the close gives Watched, and a close alone gives Aborted.
    const AdUserResult result = std::exchange(_rewardReceived, false) ? AdUserResult::Watched : AdUserResult::Aborted;
    kLog.Debug("Rewarded Video Watch State " + ToText(result));
    _events.AdFinished.Raise(AdFormat::RewardedVideo, result);
    _events.RewardedVideoFinished.Raise(reason, result, parameters);
}
