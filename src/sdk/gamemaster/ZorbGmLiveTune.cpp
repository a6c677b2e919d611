/*
 * Searches for the quality setting that suits the device's frame rate. Once the client is ready,
 * LoadConfig applies a stored setting, asks for the service's, or measures with QuickTune. The
 * thorough search runs in rounds: TakeSnapshot measures, OnSnapshot keeps the result, and
 * ApplyResult passes it to Adjust, which picks the next setting or settles. Changes go through
 * SetQualitySetting, which uses the samples recorded per setting to notice when the search turns
 * back on itself. Settling stores the setting, reports it and raises TuningCompleted.
 */
#include "sdk/gamemaster/ZorbGmLiveTune.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmHelper.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbGmLiveTune", DebugLevels::Debug};
constexpr char kQualityKey[] = "qualitySetting";
constexpr char kEnabledKey[] = "LiveTuneEnabled";
constexpr float kNearTarget = 0.75f;
constexpr float kHopelessFps = 20;  ///< At or below this, the target itself is halved.
constexpr int kQuickSamples = 30;
constexpr int kQuickSamplesPerSecond = 15;
constexpr int kSnapshotSamplesPerSecond = 10;

// A refusal by the service needs no branch here, because GetServerResult logs it.
void OnPerformanceReply(const HttpResponse& response) {
    if (!response.IsOk()) {
        kLog.Error(
            fmt::format("Performance report REJECTED! responseCode: {} errorCode: {}", response.status, response.body));
    } else if (ZorbGmHelper::GetServerResult(response.body).success) {
        kLog.Info("Performance report is sent!");
    }
}

}  // namespace

ZorbGmLiveTune::ZorbGmLiveTune() {
    ZorbGm::DoAfterInitialized(this, [this] { OnClientInitialized(); });
}

bool ZorbGmLiveTune::IsLiveTuneEnabled() const {
    // The device's switch counts as on until it is stored otherwise.
    return ZorbGm::GameSettings().liveTuneEnabled && Preferences::Current().GetInt(kEnabledKey, 1) == 1;
}

void ZorbGmLiveTune::SetIsLiveTuneEnabled(bool enabled) {
    Preferences::Current().SetBool(kEnabledKey, enabled);
}

void ZorbGmLiveTune::SetTargetFPS(int fps) {
    // At least 1, because the target is a divisor and halving 1 would give 0. The display learns
    // of the new target at the next ApplyQuality.
    _targetFps = std::max(fps, 1);
}

void ZorbGmLiveTune::OnClientInitialized() {
    if (!IsLiveTuneEnabled()) return;
    const Display& display = Platform::Current().display;
    _initialWidth = display.resolution.x;
    _initialHeight = display.resolution.y;
    CoroutineController::DoAfterFixedUpdate(this, [this] { LoadConfig(); });
}

void ZorbGmLiveTune::LoadConfig() {
    if (const int stored = Preferences::Current().GetInt(kQualityKey, -1); stored >= 0) {
        // A stored result ends tuning for this run: CanTune and ApplyResult both refuse from here
        // on.
        _isTuningCompleted = true;
        kLog.Debug("Local Config will be applied. QualitySetting: " + ToText(stored));
        ApplyConfig(stored);
    } else if (InternetConnectionController::HasConnection()) {
        ZorbGm::DoAfterInitialized(this, [this] { LoadRemoteConfig(); });
    } else {
        QuickTune();
    }
}

void ZorbGmLiveTune::LoadRemoteConfig() {
    const std::optional<std::string> text = ZorbGm::ReplyText("qualitySetting");
    if (const std::optional<int> quality = ParseInt(text.value_or(""))) {
        _source = LiveTuneSource::Remote;
        kLog.Debug("Received QualitySetting from Server. QualitySetting: " + ToText(*quality));
        ApplyConfig(*quality);
        return;
    }
    if (text) {
        kLog.Error("Server returned MALFORMED QualitySetting");
    } else {
        kLog.Debug("Server did NOT return any QualitySetting");
    }
    QuickTune();
}

void ZorbGmLiveTune::ApplyConfig(int quality) {
    // Lets SetFinalQualitySetting tell whether tuning ended on the received setting or moved away
    // from it. The initial 0 matches no valid setting.
    _receivedQuality = quality;
    kLog.Info("Config will be applied. QualitySetting: " + ToText(quality));
    SetQualitySetting(quality);
    _isConfigApplied = true;
}

bool ZorbGmLiveTune::CanTune() const {
    if (!IsLiveTuneEnabled()) {
        kLog.Debug("LiveTune is DISABLED");
    } else if (_isTuningCompleted) {
        kLog.Debug("Tuning is already completed");
    } else if (_isResultWaiting) {
        kLog.Warning("There is unapplied results. Snapshot will NOT be taken");
    } else {
        return true;
    }
    return false;
}

bool ZorbGmLiveTune::RecordSample(float averageFps) {
    // The first measurement of a setting stands, but a repeated one is still judged against the
    // target.
    if (_fpsByQuality.ContainsKey(_quality)) {
        kLog.Warning("Sample is ALREADY recorded");
    } else {
        _fpsByQuality.Add(_quality, averageFps);
    }
    // With a target of 60, an average of 50 gives 0.83 and passes, while 45 gives exactly 0.75 and
    // does not.
    return averageFps / static_cast<float>(_targetFps) > kNearTarget;
}

void ZorbGmLiveTune::QuickTune() {
    if (!CanTune()) return;
    kLog.Debug("QuickTune is started. Taking sample");
    _sampler.TakeSample(kQuickSamples, kQuickSamplesPerSecond, [this](float averageFps) {
        if (RecordSample(averageFps)) {
            kLog.Debug("Average FPS: " + ToText(averageFps) + ", No need to QuickTune!");
            return;
        }
        _initialFps = TruncateToInt(averageFps);
        const int quality = CalculateQualitySetting(averageFps, _targetFps);
        kLog.Debug(
            fmt::format("QuickTune is finished. Average FPS: {}, QualitySetting: {}", ToText(averageFps), quality));
        SetQualitySetting(quality);
    });
}

// A straight line from 1 at no frames to 10 at the target: 40 of 60 gives 40 * 9 / 60 + 1 = 7, and
// 70 gives 11.5, clamped to 10. The target must not be 0.
int ZorbGmLiveTune::CalculateQualitySetting(float averageFps, int targetFps) {
    return std::clamp(RoundToInt(averageFps * 9 / static_cast<float>(targetFps) + 1), kLowestQuality, kHighestQuality);
}

void ZorbGmLiveTune::TakeSnapshot(int seconds, bool applyOnCompleted) {
    if (!CanTune()) return;
    kLog.Debug("Taking Snapshot");
    _sampler.TakeSample(seconds * kSnapshotSamplesPerSecond, kSnapshotSamplesPerSecond,
                        [this, applyOnCompleted](float averageFps) { OnSnapshot(averageFps, applyOnCompleted); });
}

void ZorbGmLiveTune::OnSnapshot(float averageFps, bool applyOnCompleted) {
    kLog.Debug("## Average FPS: " + ToText(averageFps));
    // Near the target the round leaves no waiting result, so nothing is settled or stored and a
    // later snapshot may measure again.
    if (RecordSample(averageFps)) {
        kLog.Debug("Average FPS: " + ToText(averageFps) + ", No need to Apply Result!");
        return;
    }
    if (_lastSnapshotFps <= 0 && _initialFps == -1) {
        _initialFps = TruncateToInt(averageFps);
        kLog.Debug("Initial FPS: " + ToText(_initialFps));
    }
    _previousSnapshotFps = std::exchange(_lastSnapshotFps, averageFps);
    _isResultWaiting = true;
    if (applyOnCompleted) ApplyResult();
}

void ZorbGmLiveTune::ApplyResult() {
    if (_isTuningCompleted) {
        kLog.Debug("Tuning is already completed");
        return;
    }
    // Cleared even when the next check returns early, because CanTune refuses new snapshots while
    // a result waits.
    if (!std::exchange(_isResultWaiting, false)) {
        kLog.Debug("No Snapshot to Apply");
        return;
    }
    // After a loaded config the first snapshot only serves as the base that the second is compared
    // with.
    if (_isConfigApplied && _previousSnapshotFps < 0) {
        kLog.Debug("Config applied but previous snapshot is NOT available. Wait for next capture.");
        return;
    }

    const bool isQualityLow = _quality <= kHighestQuality / 2;
    // For settings 1 to 5 the bar is 40 instead of 20, so 35 frames at setting 5 halve a target of
    // 60 to 30. This must come before the ratios, which use the new target.
    if (_lastSnapshotFps <= (isQualityLow ? 2 * kHopelessFps : kHopelessFps)) SetTargetFPS(_targetFps / 2);

    const float toTarget = _lastSnapshotFps / static_cast<float>(_targetFps);
    // With no earlier snapshot the previous value is -1, so 40 of 60 gives 41 / 60 = 0.68 and
    // reads as an improvement.
    const float gain = (_lastSnapshotFps - _previousSnapshotFps) / static_cast<float>(_targetFps);
    kLog.Debug(
        fmt::format("FpsToTarget: {},\nIncreaseInLastTry: {},\nFpsOnPreviousSnapshot: {},\nCurrentQualitySetting: {}",
                    ToText(toTarget), ToText(gain), ToText(_previousSnapshotFps), _quality));
    Adjust(toTarget, gain);
}

// The first matching band wins, so the test for -0.2 must stay ahead of the one for -0.05, which
// would catch the same values. A waiting result was at most 0.75 of its target, so the two upper
// bands are reached only once the target has been lowered: 35 frames against 30 give 1.17.
void ZorbGmLiveTune::Adjust(float toTarget, float gain) {
    if (toTarget > 0.95 && gain > 0.3 && _previousSnapshotFps >= 0) {
        kLog.Debug("Target FPS is reached. But There was too big difference try higher value");
        TryBetween(+1);
    } else if (toTarget > 0.9f) {
        kLog.Debug("Target FPS is reached");
        SetFinalQualitySetting();
    } else if (std::abs(gain) < 0.05) {
        kLog.Debug("Nothing changed on last try, stay! targetFrameRate:" + ToText(_lastSnapshotFps));
        SetFinalQualitySetting();
    } else if (gain < -0.2) {
        kLog.Debug("Gone too bad, try lower value");
        TryBetween(-1);
    } else if (gain < -0.05) {
        kLog.Debug("Gone a little bad, go back and stay");
        SetQualitySetting(_previousQuality);
        // If the previous setting had a sample, SetQualitySetting has already settled, and
        // finishing again would repeat the report and the event.
        if (!_isTuningCompleted) SetFinalQualitySetting();
    } else {
        kLog.Debug("Got better");
        // Goes down by at least one setting: 40 of 60 at setting 10 gives min(7, 9) = 7. From
        // setting 1 the resulting 0 is clamped back to 1.
        SetQualitySetting(std::min(CalculateQualitySetting(_lastSnapshotFps, _targetFps), _quality - 1));
    }
}

void ZorbGmLiveTune::TryBetween(int step) {
    // Between 10 and 6 the halfway point is 8. Between 9 and a current 10 it is 9.5, which rounds
    // to 10 again, so the step decides.
    const int halfway = RoundToInt((_previousQuality + _quality) * 0.5);
    SetQualitySetting(halfway == _quality ? _quality + step : halfway);
}

void ZorbGmLiveTune::SetQualitySetting(int quality) {
    quality = std::clamp(quality, kLowestQuality, kHighestQuality);
    if (quality == _quality) {
        // The setting stays, but the target frame rate may have changed and has to reach the
        // display.
        ApplyQuality();
    } else if (_fpsByQuality.ContainsKey(quality)) {
        SettleOnBestSample();
    } else {
        ChangeQuality(quality);
    }
}

void ZorbGmLiveTune::SettleOnBestSample() {
    kLog.Debug("We are in a loop, choose best sample and continue");
    // Needs at least one sample, which the ContainsKey check in SetQualitySetting guarantees.
    // Frame rate alone decides: of 10 at 25, 8 at 38 and 6 at 42 frames, it picks 6.
    const auto [quality, fps] = *std::ranges::max_element(_fpsByQuality, {}, &std::pair<int, float>::second);
    kLog.Debug(fmt::format("## BEST SAMPLE: QualitySetting: {}, FPS: {}", quality, ToText(fps)));
    // SetFinalQualitySetting reports this as the best rate, so it must belong to the chosen sample
    // and not to the latest snapshot.
    _lastSnapshotFps = fps;
    ChangeQuality(quality);
    SetFinalQualitySetting();
}

void ZorbGmLiveTune::ChangeQuality(int quality) {
    kLog.Debug("Set QualitySetting: " + ToText(quality));
    _previousQuality = std::exchange(_quality, quality);
    ApplyQuality();
}

void ZorbGmLiveTune::ApplyQuality() {
    Display& display = Platform::Current().display;
    display.targetFrameRate = _targetFps;
    display.vsync = false;
    QualitySettingsApplied.Raise(_quality);
}

void ZorbGmLiveTune::SetFinalQualitySetting() {
    // Set before the event is raised, so that listeners find tuning finished.
    _isTuningCompleted = true;
    kLog.Info(fmt::format("Best value for Quality Setting is: {}, best FPS available: {}", _quality,
                          ToText(_lastSnapshotFps)));
    Preferences::Current().SetInt(kQualityKey, _quality);
    const int fps = TruncateToInt(_lastSnapshotFps);
    // The display now aims at the measured rate instead of _targetFps: 43.8 becomes 43.
    Platform::Current().display.targetFrameRate = fps;
    if (_receivedQuality != _quality) _source = LiveTuneSource::Runtime;
    ReportPerformance(_quality, _initialFps, fps);
    TuningCompleted.Raise(_quality, fps, _source);
}

void ZorbGmLiveTune::ReportPerformance(int quality, int initialFps, int finalFps) {
    // A report made before then is dropped, not queued.
    if (!ZorbGm::IsInitialized()) {
        kLog.Warning("ZorbGm is NOT Initialized yet!");
        return;
    }
    const ZorbGmConfig& config = ZorbGm::Config();
    kLog.Debug(
        fmt::format("PerformanceReport:\nplayerId:{}\ngameId: {}\nqualitySetting: {}\ninitialFps: {}\nfinalFps: {}",
                    ZorbGm::PlayerId(), config.GameId(), quality, initialFps, finalFps));
    const HttpForm fields = {{"deviceModel", config.DeviceModel()},
                             {"deviceOs", config.DeviceOs()},
                             {"qualitySetting", ToText(quality)},
                             {"initialFps", ToText(initialFps)},
                             {"finalFps", ToText(finalFps)}};
    SendHttp(this, ZorbGmHelper::TrackerRequest("/performance", fields, ZorbGmHelper::kNoTimeout), OnPerformanceReply);
}
