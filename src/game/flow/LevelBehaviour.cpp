/*
 * Runs the life cycle of a level: Initialize signals the start, sets up the progression controller
 * and then calls back, while Complete closes the level and announces the result after a delay. The
 * events are static and live in a Slot, so listeners can subscribe without holding a level. Once
 * Complete has begun, the ended flag keeps the in-game panel from opening over the result.
 */
#include "game/flow/LevelBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "game/data/PlayerData.h"
#include "game/effects/ConfettiBehaviour.h"
#include "game/props/ProgressionControllers.h"
#include "game/ui/panels/InGamePanelParams.h"
#include "game/ui/panels/MainMenuPanel.h"
#include "game/ui/tutorials/TutorialController.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct LevelEvents {
    Event<> started;
    Event<> levelEndStarted;
    Event<bool> completed;
};

}  // namespace

Event<>& LevelBehaviour::Started() {
    return Slot<LevelEvents>().started;
}
Event<>& LevelBehaviour::LevelEndStarted() {
    return Slot<LevelEvents>().levelEndStarted;
}
Event<bool>& LevelBehaviour::Completed() {
    return Slot<LevelEvents>().completed;
}

void LevelBehaviour::Initialize(Action onInitialized) {
    Started().Raise();
    Configure();
    if (onInitialized) onInitialized();
}

void LevelBehaviour::Configure() {
    _activeProgressionController = CreateProgressionController(PlayerData::CurrentPlayerProgressionType());
    if (_activeProgressionController) _activeProgressionController->Initialize();
}

void LevelBehaviour::Dispose() {
    if (_activeProgressionController) _activeProgressionController->Dispose();
}

void LevelBehaviour::Complete(bool isSuccess, float delayTime) {
    // Set before the tutorial stops and the event is raised, so that code run by either already
    // sees an ended level and OpenInGamePanel refuses.
    _hasEnded = true;
    TutorialController::Instance()->StopTutorialIfActive();  // Or it would stand in the way of the next level's.
    LevelEndStarted().Raise();
    if (Nav::Popup().CompareActiveContentType(GameContentTypes::kNotEnoughCoinPopup)) Nav::Popup().Close();
    if (isSuccess) ConfettiBehaviour::Launch();
    PlayerData::SetTutorialPlayed(true);
    CoroutineController::DoAfterGivenTime(this, delayTime, [this, isSuccess] {
        // The table's buttons work under the main menu, so the player may have gone to the room or the sandbox since.
        const auto isInView = [this] { return !GetObject().IsSuspended(); };
        const auto announce = [isSuccess] { Completed().Raise(isSuccess); };
        // A level in view announces at once; a suspended one waits until it is suspended no
        // longer, so the result can come later than delayTime.
        isInView() ? announce() : CoroutineController::DoAfterCondition(this, isInView, announce);
    });
}

void LevelBehaviour::OpenInGamePanel(InGamePanelParams params) {
    const std::string panel = Nav::Panel().ActiveContentType();
    if (_hasEnded || panel == GameContentTypes::kTryFidgetsPanel || panel == GameContentTypes::kMetaGamePanel) return;
    Nav::Panel().ChangePanel(std::make_shared<InGamePanelParams>(std::move(params)));
}

void LevelBehaviour::MoveMenuUpwardWhenShown() {
    MainMenuPanel::DoWhenShown(this, [](MainMenuPanel& menu) { menu.MoveElementsUpward(); });
}

void LevelBehaviour::PlayOpeningHint(TutorialType type, std::string text, bool activateElements) {
    // Handed over as a callback, so OpenInGamePanel checks the state when it runs: if the level
    // has ended during the hint, no panel opens.
    const auto openPanel = [this, activateElements] { OpenInGamePanel(InGamePanelParams(activateElements)); };
    TutorialController::Instance()->Play(type, this, openPanel, std::move(text));
}
