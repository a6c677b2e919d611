/*
 * Turns input on, gives the picker a callback that completes the level with its result, and shows
 * the opening hint; Dispose turns input off again.
 */
#include "game/minigames/burn/BurnFidgetLevelBehaviour.h"

#include "game/foundation/InputController.h"
#include "game/minigames/burn/PickObjectBehaviour.h"

void BurnFidgetLevelBehaviour::Configure() {
    LevelBehaviour::Configure();
    InputController::Instance()->Toggle(true);
    _setup.pickObjectBehaviour->Initialize([this](bool isSuccess) { Complete(isSuccess, 0); });
    PlayOpeningHint(TutorialType::TapToBurn, "Tap to Burn", true);
    MoveMenuUpwardWhenShown();
}

void BurnFidgetLevelBehaviour::Dispose() {
    LevelBehaviour::Dispose();
    InputController::Instance()->Toggle(false);
}
