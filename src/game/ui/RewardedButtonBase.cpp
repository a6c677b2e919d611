/*
 * Runs one rewarded attempt at a time, from the connection check to a single AdResulted. Request
 * failure, start timeout and the ad's own end all meet in FinishAttempt, which drops the
 * listeners, sets the button's state and raises the result. The _attempting flag marks the span
 * between, and both further presses and late events are turned away by it. If a video is ready,
 * the button is also locked and a timeout guards its start.
 */
#include "game/ui/RewardedButtonBase.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/gamemaster/ZorbGmControllerBase.h"
#include "sdk/navigation/CommonContentTypes.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/InternetConnectionController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"RewardedButtonBehaviour", DebugLevels::Debug};

}  // namespace

void RewardedButtonBase::StartRewarded(const ConnectionCallback& onConnectionChecked, const std::string& reason) {
    // The button can be pressed while a video is awaited, and its owner must not come to expect two rewards.
    if (_attempting) return;

    const bool connected = InternetConnectionController::HasConnection();
    if (!connected) Nav::Overlay().Open(CommonContentTypes::kNoInternetOverlay);
    if (onConnectionChecked) onConnectionChecked(connected);
    if (!connected) return;

    kLog.Debug("Start Rewarded");
    ZorbAdController& ads = *ZorbAdController::Instance();
    // The flag and the listeners are in place before the ad is asked for, so that an event raised
    // from within that call is not missed.
    _attempting = true;
    ZorbAdController::AdFinished().Subscribe(this, &RewardedButtonBase::OnAdFinished);
    ZorbAdController::AdRequestResult().Subscribe(this, &RewardedButtonBase::OnAdRequestResult);
    if (ads.IsRewardedVideoReady()) WaitForVideoToStart();
    ads.StartRewarded(reason.empty() ? _reason : reason);
}

void RewardedButtonBase::Watch(Owner owner, ResultCallback onResult, const std::string& reason) {
    const auto listen = [&](bool connected) {
        // Subscribes just when an attempt really begins. A callback left over from an offline
        // press would receive the result of some later attempt. StartRewarded calls this before it
        // returns, so capturing by reference holds.
        if (connected) AdResulted.SubscribeOnce(owner, std::move(onResult));
    };
    StartRewarded(listen, reason);
}

void RewardedButtonBase::WaitForVideoToStart() {
    ToggleRewardedButton(false);
    kLog.Debug("** Waiting for Ad to Start **");
    ZorbAdController::AdStarted().Subscribe(this, &RewardedButtonBase::OnAdStarted);
    ZorbGmControllerBase::PauseStateChanged().Subscribe(this, &RewardedButtonBase::OnPauseStateChanged);
    // A video that does not start in time, 5 seconds by default, is treated as aborted: the button
    // unlocks and the owner hears false.
    _startTimeOut = Routines::After(this, Wait::RealSeconds(_rewardedStartTimeout.Value()), [this] {
        kLog.Debug("** Rewarded Ad Did not Started, Aborting **");
        OnAdFinished(AdFormat::RewardedVideo, AdUserResult::Aborted);
    });
}

void RewardedButtonBase::StopWaitingForStart() {
    _startTimeOut.Stop();
    ZorbAdController::AdStarted().UnsubscribeAll(this);
    ZorbGmControllerBase::PauseStateChanged().UnsubscribeAll(this);
}

void RewardedButtonBase::OnAdStarted(AdFormat format) {
    if (format != AdFormat::RewardedVideo) return;
    kLog.Debug("** On Ad Started = TRUE **");
    StopWaitingForStart();
}

// Some networks take over the screen without a word, so a pause counts as the video's start.
void RewardedButtonBase::OnPauseStateChanged(bool paused) {
    Log::Info("**** Application Paused : " + ToText(paused));
    if (paused) StopWaitingForStart();
}

void RewardedButtonBase::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
    if (format != AdFormat::RewardedVideo) return;
    kLog.Debug("OnAdRequestResult: " + ToText(result));
    ZorbAdController::AdRequestResult().UnsubscribeAll(this);
    // A fill leaves the attempt open, since the result then comes from OnAdFinished.
    if (result != AdNetworkResult::Fill) FinishAttempt(AdUserResult::NotAvailable);
}

void RewardedButtonBase::OnAdFinished(AdFormat format, AdUserResult result) {
    if (format != AdFormat::RewardedVideo) return;
    kLog.Debug("OnAdFinished:" + ToText(result));
    FinishAttempt(result);
}

void RewardedButtonBase::FinishAttempt(AdUserResult result) {
    // The first ending wins, and a later one finds the flag already cleared. As the flag and the
    // listeners are gone before AdResulted is raised, its listeners can start a new attempt at
    // once.
    if (!std::exchange(_attempting, false)) return;
    StopWaitingForStart();
    ZorbAdController::AdFinished().UnsubscribeAll(this);
    ZorbAdController::AdRequestResult().UnsubscribeAll(this);

    const bool watched = result == AdUserResult::Watched;
    ToggleRewardedButton(!watched || _isReusable);
    // An aborted or unavailable video opens no overlay here; the owner just hears false.
    if (result == AdUserResult::Error) Nav::Overlay().Open(AdContentTypes::kAdsNotReadyOverlay);
    AdResulted.Raise(watched);
}
