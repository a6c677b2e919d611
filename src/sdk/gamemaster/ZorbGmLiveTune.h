#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "sdk/gamemaster/ZorbGmFpsSampler.h"
#include "sdk/runtime/SerializableDictionary.h"

/// Where a final quality setting came from.
enum class LiveTuneSource { None, Remote, Runtime };

/// Picks the quality setting, 1 to 10, at which this device comes near the target frame rate. It prefers the result
/// of an earlier tuning, then the service's advice, then a quick measurement. Off unless the service enables it.
class ZorbGmLiveTune : public Tracked {
public:
    static constexpr int kLowestQuality = 1;
    static constexpr int kHighestQuality = 10;

    ZorbGmLiveTune();

    /// Needs both the service's switch and the device's.
    bool IsLiveTuneEnabled() const;
    void SetIsLiveTuneEnabled(bool enabled);
    bool IsTuningCompleted() const { return _isTuningCompleted; }
    /// The resolution when tuning began.
    int InitialWidth() const { return _initialWidth; }
    int InitialHeight() const { return _initialHeight; }
    void SetTargetFPS(int fps);

    void LoadConfig();
    /// One measurement and one adjustment, which is not kept for the next run.
    void QuickTune();
    /// One round of the thorough tuning: measure, then ApplyResult adjusts or settles.
    void TakeSnapshot(int seconds, bool applyOnCompleted);
    void ApplyResult();
    void SetQualitySetting(int quality);

    static int CalculateQualitySetting(float averageFps, int targetFps);
    void ReportPerformance(int quality, int initialFps, int finalFps);

    Event<int> QualitySettingsApplied;
    /// Quality, frame rate, source.
    Event<int, int, LiveTuneSource> TuningCompleted;

private:
    void OnClientInitialized();
    void LoadRemoteConfig();
    void ApplyConfig(int quality);
    bool CanTune() const;
    /// Notes the measurement, and tells whether it is near enough to the target to leave things alone.
    bool RecordSample(float averageFps);
    void OnSnapshot(float averageFps, bool applyOnCompleted);
    void Adjust(float toTarget, float gain);
    /// Halfway back to the previous quality, or one step when there is no halfway.
    void TryBetween(int step);
    void SettleOnBestSample();
    void ChangeQuality(int quality);
    void ApplyQuality();
    void SetFinalQualitySetting();

    ZorbGmFpsSampler _sampler;
    SerializableDictionary<int, float> _fpsByQuality;
    LiveTuneSource _source = LiveTuneSource::None;
    int _initialWidth = 0;
    int _initialHeight = 0;
    int _targetFps = 60;
    int _receivedQuality = 0;
    int _previousQuality = kHighestQuality;
    int _quality = kHighestQuality;
    int _initialFps = -1;  ///< Like the next two, -1 until measured.
    float _previousSnapshotFps = -1;
    float _lastSnapshotFps = -1;
    bool _isTuningCompleted = false;
    bool _isConfigApplied = false;
    bool _isResultWaiting = false;
};
