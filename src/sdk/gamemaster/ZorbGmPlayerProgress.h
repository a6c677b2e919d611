#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/routines/Routine.h"
#include "sdk/gamemaster/PlayerProgress.h"
#include "sdk/runtime/SerializableDictionary.h"

/// Times the player's steps (the first launch, then each attempt at a level) and sends the finished ones in batches.
///
/// A step is named by a text, by a level number, or not at all for the level that the player has reached.
class ZorbGmPlayerProgress : public Tracked {
public:
    static constexpr int kFailed = 0;
    static constexpr int kSucceeded = 1;
    static constexpr int kFailedButAdvanced = 2;

    /// With persistent progress, unfinished steps also outlast the run.
    explicit ZorbGmPlayerProgress(bool isPersistent);

    void StartProgress(const std::string& stepName);
    void StartProgress(int level);
    void StartProgress() { StartProgress(Level()); }

    void StartProgressWithDuration(const std::string& stepName, float seconds);
    void StartProgressWithDuration(int level, float seconds);
    void StartProgressWithDuration(float seconds) { StartProgressWithDuration(Level(), seconds); }

    void PauseProgress(const std::string& stepName);
    void PauseProgress(int level);
    void PauseProgress() { PauseProgress(Level()); }

    void ResumeProgress(const std::string& stepName);
    void ResumeProgress(int level);
    void ResumeProgress() { ResumeProgress(Level()); }

    void StopProgress(const std::string& stepName, int status);
    void StopProgress(int level, int status);
    void StopProgress(int status) { StopProgress(Level(), status); }

    void SendProgress();
    void SaveProgress() const;
    void DeleteProgress() const;

private:
    using Steps = SerializableDictionary<std::string, PlayerProgress>;

    static int Level();
    static Steps LoadSteps(const char* key);

    void EndFirstLaunchStep();
    PlayerProgress* FindUnfinished(const std::string& stepName, const char* operation);
    void OnPresenceChanged(bool isPresent);
    void AdmitWaitingSteps();
    Routine SendProgressRoutine(std::string progress);

    bool _isPersistent;
    bool _isTrackingActive = false;
    bool _awaitsPlayerId = false;
    Steps _unfinished;                     ///< By name.
    Steps _finished;                       ///< By key.
    std::vector<PlayerProgress> _waiting;  ///< Finished while a batch was on its way.
};
