/*
 * Finds the overlay for a request, remembers the request and holds the overlay in _activeTutorial
 * until its completion clears it. That reference is what refuses a second hint and what stopping
 * and toggling act on.
 */
#include "game/ui/tutorials/TutorialController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ui/tutorials/TutorialBase.h"

void TutorialController::Play(TutorialType type, Owner owner, Action completion, std::string text,
                              float speedMultiplier) {
    // The owner is checked when the hint ends, not here, so the stored request can be replayed
    // after the owner has gone.
    const auto action = [owner = std::move(owner), completion = std::move(completion)] {
        if (owner.IsAlive() && completion) completion();
    };
    Play({type, action, std::move(text), speedMultiplier});
}

void TutorialController::Play(TutorialSaveData request) {
    if (_activeTutorial) return Log::Warning("There is a tutorial which is currently running!");
    const auto overlay = _setup.tutorialDictionary.find(request.type);
    if (overlay == _setup.tutorialDictionary.end()) return Log::Warning("There is not a tutorial with type: type");

    // Copied before the action is moved out below, or a replay would lose it.
    _tutorialData = request;
    _activeTutorial = overlay->second;
    // The reference is cleared before the action runs, so that the action may itself play the next
    // hint.
    const auto completion = [this, action = std::move(request.action)] {
        _activeTutorial = nullptr;
        if (action) action();
    };
    _activeTutorial->Animate(completion, request.text, request.speedMultiplier);
}

void TutorialController::StopActiveTutorial() {
    if (!_activeTutorial) return Log::Warning("There is not an active tutorial!");
    _activeTutorial->OnFinish();
}

void TutorialController::ToggleActiveTutorial(bool shown) {
    if (_activeTutorial) _activeTutorial->GetObject().SetActive(shown);
}

void TutorialController::ActivateUIBlocker(bool active) {
    _setup.uiBlockerTutorial->SetActive(active);
}
