#include "sdk/gamemaster/ZorbGmPlayerProgress.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/platform/Preferences.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmControllerBase.h"
#include "sdk/gamemaster/ZorbGmHelper.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/SerializableDictionaryJson.h"

namespace {

constexpr ZorbLog kLog{"ZorbGm", DebugLevels::Debug};
constexpr char kFinishedKey[] = "gmPlayerProgress";
constexpr char kUnfinishedKey[] = "gmNonFinalizedPlayerProgress";
constexpr char kFirstLaunchEndedKey[] = "gmProgressGameStart";
constexpr char kLevelKey[] = "gmProgressLevel";
constexpr char kFirstLaunchStep[] = "GameStart";
constexpr char kSendKey[] = "gmSendProgress";
constexpr char kLevelTooLow[] = "Level can NOT be lower than 1!";
constexpr int kSendTimeoutSeconds = 30;

Preferences& Store() {
    return Preferences::Current();
}

bool HasFirstLaunchEnded() {
    return Store().GetInt(kFirstLaunchEndedKey) == 1;
}

std::string LevelStep(int level) {
    return fmt::format("L{:03}", level);
}

bool CheckLevel(int level) {
    if (level < 1) kLog.Error(kLevelTooLow);
    return level >= 1;
}

}  // namespace

ZorbGmPlayerProgress::ZorbGmPlayerProgress(bool isPersistent) : _isPersistent(isPersistent) {
    ZorbGm::DoAfterInitialized(this, [this] {
        _isTrackingActive = ZorbGm::GameSettings().trackProgress;
        if (_awaitsPlayerId) SendProgress();
    });
    ZorbGmControllerBase::PauseStateChanged().Subscribe(this, [this](bool paused) { OnPresenceChanged(!paused); });
    ZorbGmControllerBase::FocusStateChanged().Subscribe(this, &ZorbGmPlayerProgress::OnPresenceChanged);

    if (!HasFirstLaunchEnded()) StartProgress(kFirstLaunchStep);
    if (Store().Has(kFinishedKey)) {
        _finished = LoadSteps(kFinishedKey);
        SendProgress();
    }
    if (_isPersistent && Store().Has(kUnfinishedKey)) _unfinished = LoadSteps(kUnfinishedKey);
}

int ZorbGmPlayerProgress::Level() {
    return Store().GetInt(kLevelKey, 1);
}

ZorbGmPlayerProgress::Steps ZorbGmPlayerProgress::LoadSteps(const char* key) {
    try {
        return ParseJson(Store().GetString(key)).value_or(Json()).get<Steps>();
    } catch (const std::exception& error) {
        kLog.Warning(fmt::format("The stored steps under {} are unreadable: {}", key, error.what()));
        return {};
    }
}

void ZorbGmPlayerProgress::StartProgress(const std::string& stepName) {
    if (stepName.empty()) {
        kLog.Error("Progress can not be started, name is empty or null");
        return;
    }
    if (stepName != kFirstLaunchStep) EndFirstLaunchStep();
    StartProgressWithDuration(stepName, 0);
}

void ZorbGmPlayerProgress::StartProgress(int level) {
    StartProgressWithDuration(level, 0);
}

void ZorbGmPlayerProgress::StartProgressWithDuration(const std::string& stepName, float seconds) {
    kLog.Debug("Progress Started: " + stepName);
    PlayerProgress* running = _unfinished.TryGetValue(stepName);
    if (!running) {
        _unfinished.Add(stepName, {stepName, seconds});
    } else if (_isPersistent) {
        running->Resume();
    } else {
        kLog.Warning("Same progress with key: " + stepName + "is ALREADY being tracked!");
    }
}

void ZorbGmPlayerProgress::StartProgressWithDuration(int level, float seconds) {
    if (!CheckLevel(level)) return;
    EndFirstLaunchStep();
    StartProgressWithDuration(LevelStep(level), seconds);
}

void ZorbGmPlayerProgress::EndFirstLaunchStep() {
    if (HasFirstLaunchEnded()) return;
    Store().SetInt(kFirstLaunchEndedKey, 1);
    StopProgress(kFirstLaunchStep, kSucceeded);
}

void ZorbGmPlayerProgress::PauseProgress(const std::string& stepName) {
    if (PlayerProgress* step = FindUnfinished(stepName, "PauseProgress")) step->Pause();
}

void ZorbGmPlayerProgress::PauseProgress(int level) {
    if (level < 1) {
        kLog.Warning(kLevelTooLow);
    } else {
        PauseProgress(LevelStep(level));
    }
}

void ZorbGmPlayerProgress::ResumeProgress(const std::string& stepName) {
    if (PlayerProgress* step = FindUnfinished(stepName, "ResumeProgress")) step->Resume();
}

void ZorbGmPlayerProgress::ResumeProgress(int level) {
    if (CheckLevel(level)) ResumeProgress(LevelStep(level));
}

void ZorbGmPlayerProgress::StopProgress(const std::string& stepName, int status) {
    if (status < kFailed || status > kFailedButAdvanced) {
        kLog.Error(
            "Stop progress could not be initiated. Please send one of the following options as status parameter:\n"
            "- 0: Player failed the level.\n"
            "- 1: Player succeeded the level.\n"
            "- 2: Player failed the level, but still increase the player's level in GM.");
        return;
    }
    PlayerProgress* step = FindUnfinished(stepName, "StopProgress");
    if (!step) return;

    kLog.Debug(fmt::format("Progress Stopped.Name:{} Status:{}", stepName, status));
    step->Finalize(status == kSucceeded);
    _waiting.push_back(*step);
    _unfinished.Remove(stepName);
    if (!CoroutineController::IsCoroutineRunning(kSendKey)) {
        AdmitWaitingSteps();
        SendProgress();
    }

    const bool isLevel = stepName.find('L') != std::string::npos;
    if (status != kFailed && isLevel) Store().SetInt(kLevelKey, TruncateToInt(Level() + 1.0));
}

void ZorbGmPlayerProgress::StopProgress(int level, int status) {
    if (CheckLevel(level)) StopProgress(LevelStep(level), status);
}

PlayerProgress* ZorbGmPlayerProgress::FindUnfinished(const std::string& stepName, const char* operation) {
    PlayerProgress* step = _unfinished.TryGetValue(stepName);
    if (step) return step;
    for (const char* prefix : {"GetNonFinalizedProgress", operation}) {
        kLog.Warning("Player progress with key " + stepName + " does NOT exist!", prefix);
    }
    return nullptr;
}

void ZorbGmPlayerProgress::OnPresenceChanged(bool isPresent) {
    for (auto& [name, step] : _unfinished) {
        if (isPresent) {
            step.Resume();
        } else if (_isPersistent) {
            step.SaveDuration();
        } else {
            step.Pause();
        }
    }
    if (!isPresent && _isPersistent) Store().SetString(kUnfinishedKey, WriteJson(_unfinished));
}

void ZorbGmPlayerProgress::AdmitWaitingSteps() {
    for (const PlayerProgress& step : std::exchange(_waiting, {})) {
        kLog.Debug("Adding Waiting Progress: " + step.Key() + " to Finalized Dictionary");
        if (PlayerProgress* same = _finished.TryGetValue(step.Key())) {
            same->Merge(step);
        } else {
            _finished.Add(step.Key(), step);
        }
    }
}

void ZorbGmPlayerProgress::SendProgress() {
    if (_finished.Count() == 0) {
        kLog.Warning("PlayerProgressCollection is EMPTY", "SendProgress");
        return;
    }
    CoroutineController::StartCoroutine(this, SendProgressRoutine(WriteJson(_finished.Values())), kSendKey);
}

Routine ZorbGmPlayerProgress::SendProgressRoutine(std::string progress) {
    if (!ZorbGm::IsInitialized()) {
        kLog.Warning("ZorbGm is NOT Initialized yet!");
        _awaitsPlayerId = true;
        AdmitWaitingSteps();
        SaveProgress();
        co_return;
    }
    if (!_isTrackingActive) {
        kLog.Warning("Player Progress is disabled in GM. Please enable it.");
        _waiting.clear();
        _unfinished.Clear();
        _finished.Clear();
        DeleteProgress();
        co_return;
    }

    const HttpCall call(
        ZorbGmHelper::PlayerRequest("/updatePlayerProgress", {{"progress", progress}}, kSendTimeoutSeconds));
    kLog.Debug("Sending UpdatePlayerProgress request");
    co_await call;

    // Only the body counts here: any answer but "try again" ends the batch, be it accepted or refused for good.
    const HttpResponse& response = call.Response();
    const ZorbGmHelper::ServerResult result = ZorbGmHelper::GetServerResult(response.body);
    const bool mustRetry = !result.map || result.code == -1;
    if (mustRetry || !response.IsOk()) {
        kLog.Warning(fmt::format("UpdatePlayerProgress REJECTED! responseCode: {} errorCode: {}", response.status,
                                 response.body));
    }
    if (!mustRetry) {
        _finished.Clear();
        DeleteProgress();
    }
    AdmitWaitingSteps();

    const Action sendAgain = [this] { SendProgress(); };
    if (mustRetry) {
        SaveProgress();
        CoroutineController::DoAfterGivenTime(this, ZorbGmHelper::kRetrySeconds, sendAgain,
                                              {.key = "gmRetrySendProgress", .overrideIfExists = true});
    } else if (_finished.Count() > 0) {
        CoroutineController::DoAfterFixedUpdate(this, sendAgain);
    }
}

void ZorbGmPlayerProgress::SaveProgress() const {
    Store().SetString(kFinishedKey, WriteJson(_finished));
}

void ZorbGmPlayerProgress::DeleteProgress() const {
    Store().Delete(kFinishedKey);
    if (_isPersistent) Store().Delete(kUnfinishedKey);
}
