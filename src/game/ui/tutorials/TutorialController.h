#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/ui/tutorials/TutorialType.h"
#include "sdk/runtime/SingletonBehaviour.h"

class TutorialBase;

/// A request for a hint, as it is remembered for a replay.
struct TutorialSaveData {
    TutorialType type = TutorialType::Tap;
    Action action;  ///< Does nothing once its owner is gone.
    std::string text;
    float speedMultiplier = 0;
};

/// Plays one hint overlay at a time.
class TutorialController : public SingletonBehaviour<TutorialController> {
public:
    struct Setup {
        std::map<TutorialType, Ref<TutorialBase>> tutorialDictionary;
        Ref<GameObject> uiBlockerTutorial;
    };

    explicit TutorialController(Setup setup) : _setup(std::move(setup)) {}

    /// Refused while another hint runs. An empty caption keeps the overlay's own.
    void Play(TutorialType type, std::string text = {}) { Play({type, nullptr, std::move(text), 1}); }
    /// The completion runs however the hint ends, StopActiveTutorial included, and lapses with its owner.
    void Play(TutorialType type, Owner owner, Action completion, std::string text = {}, float speedMultiplier = 1);
    void Play(TutorialSaveData request);

    void StopActiveTutorial();
    /// The same, without the warning when none runs.
    void StopTutorialIfActive() {
        if (_activeTutorial) StopActiveTutorial();
    }
    /// Shows or hides the running hint without ending it.
    void ToggleActiveTutorial(bool shown);
    void ActivateUIBlocker(bool active);

    bool IsTutorialActive() const { return static_cast<bool>(_activeTutorial); }
    /// What to replay after a visit to the room or the sandbox, if anything.
    const std::optional<TutorialSaveData>& LastTutorialData() const { return _tutorialData; }
    /// For a level that starts without a hint, and so would be shown another level's.
    void ForgetLastTutorial() {
        StopTutorialIfActive();
        _tutorialData.reset();
    }

private:
    void OnAwake() override {}

    Setup _setup;
    Ref<TutorialBase> _activeTutorial;
    std::optional<TutorialSaveData> _tutorialData;
};
