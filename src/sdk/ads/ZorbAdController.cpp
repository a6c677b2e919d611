/*
 * Stands between the game and the ZorbAd on the same object: requests go down through Wrapper, and
 * events come back up to be raised again on static events that can be reached without an instance.
 * OnAwake connects those events, and Start then sets the first cooldown and switches the ads on,
 * so results are not missed. The cooldown lives in _nextInterstitalDate. It is moved by watched
 * interstitials, by late remote settings, by explicit delays and, if so configured, by the length
 * of rewarded videos.
 */
#include "sdk/ads/ZorbAdController.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "sdk/ads/ZorbAd.h"
#include "sdk/gamemaster/DateTexts.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

constexpr ZorbLog kLog{"ZorbAdController", DebugLevels::Debug};
// Only the presence of this key matters; the value stored under it is not read here.
constexpr char kFirstTimeKey[] = "gmAdIsFirstTime";
constexpr char kShownInterstitialCountKey[] = "gmShownInterstitialCount";

// Adds the one event that the controller raises on its own account, since the wrapper knows
// nothing of the cooldown.
struct PublishedAdEvents : AdEvents {
    Event<> InterstitialCantBeWatched;
};

PublishedAdEvents& Published() {
    return Slot<PublishedAdEvents>();
}

// Passes each raise of one event on to another. The target is captured by reference, so it must
// outlive the subscription; the callers here hand over the shared events from Published.
template <class... Args>
void Repeat(Owner owner, Event<Args...>& from, Event<Args...>& to) {
    from.Subscribe(owner, [&to](Args... args) { to.Raise(args...); });
}

bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::RewardedVideo;
}

}  // namespace

void ZorbAdController::InitializeAds() {
    Wrapper()->ToggleAds(true, true, true);
}

void ZorbAdController::SetContent(bool isAllowed) {
    Wrapper()->SetConsent(isAllowed, true);
}

void ZorbAdController::StartBanner() {
    kLog.Info("Starting Banner");
    Wrapper()->StartBannerAd();
}

void ZorbAdController::ToggleBannerVisibility(bool show) {
    if (!Wrapper()) return;
    kLog.Warning("Toggle Banner: " + ToText(show));
    // A request to show the banner while offline is passed on as a request to hide it.
    Wrapper()->ToggleBannerVisibility(show && InternetConnectionController::HasConnection());
}

bool ZorbAdController::IsBannerReady() const {
    return Wrapper()->IsBannerReady();
}
bool ZorbAdController::IsBannerVisible() const {
    return Wrapper()->IsBannerVisible();
}
bool ZorbAdController::IsInterstitialReady() const {
    return Wrapper()->IsInterstitialReady();
}

// The cooldown is checked first, so the wrapper is not asked while it runs. Starting an ad does
// not renew the cooldown; that waits until OnAdFinished hears that it was watched. Whichever way
// it ends, the answer is also kept for LastStartInterstitialResult.
std::string ZorbAdController::StartInterstitial() {
    if (IsInterstitialInCooldown()) {
        kLog.Warning("Interstitial can't be watched now. Wait " + ToText(RemainingInterstitialCooldown()) +
                     " seconds.");
        InterstitialCantBeWatched().Raise();
        return _lastStartInterstitialResult = StartInterstitialResult::kOnCooldown;
    }
    if (!Wrapper()->StartInterstitialAd()) return _lastStartInterstitialResult = StartInterstitialResult::kAdFailed;

    kLog.Info("Interstitial can be watched now: " + GeneralDateText(_nextInterstitalDate));
    return _lastStartInterstitialResult = StartInterstitialResult::kAdStarted;
}

// Counts from now with whatever _currentInterstitialCooldown holds, so a new length has to be
// stored before this is called.
void ZorbAdController::ResetInterstitialCooldown() {
    _nextInterstitalDate = Time::UtcNow().AddSeconds(_currentInterstitialCooldown);
}

// Replaces the date rather than adding to it, so it can also shorten a wait: with 100 seconds
// left, a delay of 20 leaves 20. Zero and negative values change nothing.
void ZorbAdController::DelayInterstitialAdsFor(float seconds) {
    if (seconds > 0) _nextInterstitalDate = Time::UtcNow().AddSeconds(seconds);
}

int ZorbAdController::ShownInterstitialCount() {
    return Preferences::Current().GetInt(kShownInterstitialCountKey);
}

void ZorbAdController::SetShownInterstitialCount(int count) {
    Preferences::Current().SetInt(kShownInterstitialCountKey, count);
}

void ZorbAdController::StartRewarded(const std::string& reason, EventParameters parameters) {
    kLog.Info("Starting rewarded video with reason: " + reason);
    Wrapper()->StartRewardedVideo(reason, std::move(parameters));
}

bool ZorbAdController::IsRewardedVideoReady() const {
    return Wrapper()->IsRewardedVideoReady();
}
bool ZorbAdController::IsRewardedVideoCaching() const {
    return Wrapper()->IsRewardedVideoWatchable();
}

// Offline the answer is no, even if a video is ready.
bool ZorbAdController::IsRewardedVideoWatchable() const {
    return InternetConnectionController::HasConnection() && (IsRewardedVideoReady() || IsRewardedVideoCaching());
}

// Goes straight to the network, past the cooldown check in StartInterstitial.
void ZorbAdController::ForceShowInterstitial() {
    ExternalSdk<AdMediation>::Get().ShowInterstitial();
}
void ZorbAdController::ShowIronSourceIntegrationTest() {
    ExternalSdk<AdMediation>::Get().CheckIntegration();
}

// This and the accessors below hand out references to the same shared set of events, so
// subscribers and the relays set up in OnAwake meet on one object.
Event<AdFormat, AdNetworkResult>& ZorbAdController::AdRequestResult() {
    return Published().AdRequestResult;
}
Event<AdFormat>& ZorbAdController::AdStarted() {
    return Published().AdStarted;
}
Event<AdFormat, AdUserResult>& ZorbAdController::AdFinished() {
    return Published().AdFinished;
}
Event<bool>& ZorbAdController::BannerVisibilityStateChanged() {
    return Published().BannerVisibilityStateChanged;
}
Event<>& ZorbAdController::InterstitialStartAttempted() {
    return Published().InterstitialStartAttempted;
}
Event<>& ZorbAdController::InterstitialCantBeWatched() {
    return Published().InterstitialCantBeWatched;
}
Event<>& ZorbAdController::RewardedStartAttempted() {
    return Published().RewardedAttempted;
}
Event<>& ZorbAdController::StartedToWaitForRewardedVideo() {
    return Published().StartedToWaitForRewardedVideo;
}
Event<>& ZorbAdController::StoppedToWaitForRewardedVideo() {
    return Published().StoppedToWaitForRewardedVideo;
}
RewardedVideoFinishedEvent& ZorbAdController::RewardedVideoFinished() {
    return Published().RewardedVideoFinished;
}

Event<>& ZorbAdController::RewardedVideoStartRequestReceivedLocally() {
    return Published().RewardedVideoStartRequestReceivedLocally;
}

Event<bool>& ZorbAdController::RewardedVideoWatchableStateChanged() {
    return Published().RewardedVideoWatchableStateChanged;
}

void ZorbAdController::OnAwake() {
    // Without a wrapper there is nothing to listen to, and no event is relayed.
    if (!Wrapper()) return;
    AdEvents& wrapper = *Wrapper();
    // These four have handlers because the controller has work of its own to do on them; each
    // handler must raise the public event itself. The events below are passed on unchanged.
    wrapper.AdStarted.Subscribe(this, &ZorbAdController::OnAdStarted);
    wrapper.AdFinished.Subscribe(this, &ZorbAdController::OnAdFinished);
    wrapper.RewardedVideoStartRequestReceivedLocally.Subscribe(this, &ZorbAdController::OnRewardedVideoRequested);
    wrapper.RewardedVideoFinished.Subscribe(this, &ZorbAdController::OnRewardedVideoFinished);
    Repeat(this, wrapper.AdRequestResult, AdRequestResult());
    Repeat(this, wrapper.BannerVisibilityStateChanged, BannerVisibilityStateChanged());
    Repeat(this, wrapper.InterstitialStartAttempted, InterstitialStartAttempted());
    Repeat(this, wrapper.RewardedAttempted, RewardedStartAttempted());
    Repeat(this, wrapper.StartedToWaitForRewardedVideo, StartedToWaitForRewardedVideo());
    Repeat(this, wrapper.StoppedToWaitForRewardedVideo, StoppedToWaitForRewardedVideo());
    Repeat(this, wrapper.RewardedVideoWatchableStateChanged, RewardedVideoWatchableStateChanged());
}

void ZorbAdController::Start() {
    kLog.Debug("ZorbAdController Start");
    Preferences& preferences = Preferences::Current();
    // The first launch finds no key and takes the first-session cooldown. It writes the key at
    // once, so later launches take the regular one.
    if (preferences.Has(kFirstTimeKey)) {
        BeginInitialCooldown(_interstitialCooldown, "InterstitialCooldown");
    } else {
        preferences.SetInt(kFirstTimeKey, 0);
        BeginInitialCooldown(_interstitialCooldownForFirstSession, "InterstitialCooldownForFirstSession");
    }

    // Whether the stopwatch exists is the switch for the whole adjustment: the rewarded video
    // handlers test for it and do not read the setting again.
    if (Wrapper()->RewardedVideoSettings().ExtendNextInterstitialDateByRewardedDuration) {
        kLog.Debug("Allocating stopwatch to adjust next interstitial date...");
        _rewardedStopwatch.emplace();
    }
    kLog.Debug(fmt::format("InterstitialInitialCooldown: {}, NextInterstitalDate: {}", _currentInterstitialCooldown,
                           GeneralDateText(_nextInterstitalDate)));
    // Comes last, so that the cooldown and the stopwatch are in place before an ad can start.
    InitializeAds();
}

Ref<ZorbAd> ZorbAdController::Wrapper() const {
    return GetObject().Get<ZorbAd>();
}

// Starts the cooldown with the value known now. If the remote value is still to come, a one-time
// handler corrects the cooldown by the difference between the two.
void ZorbAdController::BeginInitialCooldown(RemoteInt& setting, const char* settingName) {
    const int initialCooldown = setting.Value();
    _currentInterstitialCooldown = initialCooldown;
    ResetInterstitialCooldown();
    if (setting.IsUpdated()) return;

    // A value that comes late counts as if it had been known at launch.
    kLog.Debug(fmt::format("{} not updated yet. Wait for update", settingName));
    setting.ValueUpdated.SubscribeOnce(this, [this, &setting, initialCooldown] {
        // Widened before subtracting, so the difference of two ints cannot overflow.
        const std::int64_t difference = std::int64_t{setting.Value()} - initialCooldown;
        _currentInterstitialCooldown = static_cast<int>(_currentInterstitialCooldown + difference);
        // Shifting the date keeps the time already waited and any delay set meanwhile. If 30 turns
        // into 45, the date moves 15 seconds later; if 120 turns into 60, it moves 60 seconds
        // earlier.
        _nextInterstitalDate = _nextInterstitalDate.AddSeconds(difference);
        kLog.Debug(fmt::format("Cooldown Dif: {}, NextInterstitalDate: {}", difference,
                               GeneralDateText(_nextInterstitalDate)));
    });
}

// Listeners hear of every format passed in, the game-master service only of full-screen ones.
void ZorbAdController::OnAdStarted(AdFormat format) {
    AdStarted().Raise(format);
    if (IsFullScreen(format)) ZorbGm::Reporting().AdStarted();
}

void ZorbAdController::OnAdFinished(AdFormat format, AdUserResult result) {
    // An interstitial that failed or was not watched leaves the cooldown and the count as they
    // were.
    if (format == AdFormat::Interstitial && result == AdUserResult::Watched) {
        // Ends the use of the first-session length: after the first watched interstitial the
        // regular setting applies, by default 30 seconds instead of 120. It must be set before
        // ResetInterstitialCooldown, which reads it.
        _currentInterstitialCooldown = _interstitialCooldown.Value();
        _interstitialLastShownAt = Time::UtcNow();
        ResetInterstitialCooldown();
        // Capping before adding keeps the count at the largest int once it gets there, where a
        // plain increment would overflow.
        SetShownInterstitialCount(std::min(ShownInterstitialCount(), std::numeric_limits<int>::max() - 1) + 1);
        kLog.Info("Next time interstitial will be watched: " + GeneralDateText(_nextInterstitalDate));
    }
    // Raised after the update, so listeners that ask for the cooldown or the count see the new
    // values.
    AdFinished().Raise(format, result);
    if (IsFullScreen(format)) ZorbGm::Reporting().AdFinished();
}

void ZorbAdController::OnRewardedVideoRequested() {
    if (_rewardedStopwatch) {
        kLog.Debug("Received local rewarded video start call, starting stopwatch to adjust next interstitial date!");
        // Restart clears the time of the previous video, so that only this one is measured.
        _rewardedStopwatch->Restart();
    }
    RewardedVideoStartRequestReceivedLocally().Raise();
}

void ZorbAdController::OnRewardedVideoFinished(const std::string& reason, AdUserResult result,
                                               const EventParameters& parameters) {
    if (_rewardedStopwatch) {
        kLog.Debug("Next interstitial date adjust stopwatch is paused!");
        _rewardedStopwatch->Stop();
        const TimeSpan duration = _rewardedStopwatch->Elapsed();
        kLog.Debug("Duration of the rewarded ad is: " + ToText(duration.TotalSeconds()));
        kLog.Debug("Interstitial date before adjustment: " + GeneralDateText(_nextInterstitalDate));
        // Gives back the time spent on the video. With 40 seconds left at its start, a video of 30
        // seconds leaves 10 at its end, and adding 30 makes it 40 again. A cooldown that had
        // already run out before the video stays run out.
        _nextInterstitalDate = _nextInterstitalDate + duration;
        kLog.Debug("Adjusted interstitial date is: " + GeneralDateText(_nextInterstitalDate));
    }
    RewardedVideoFinished().Raise(reason, result, parameters);
}
