/*
 * Runs the level from its tutorial to the last cut weed. The scissors and the in-game panel start
 * in a callback handed to the tutorial, and the plant's event for its last weed leads to a
 * successful Complete.
 */
#include "game/minigames/trim/FidgetTrimLevelBehaviour.h"

#include "game/foundation/InputController.h"
#include "game/minigames/trim/ScissorsTool.h"
#include "game/minigames/trim/WeedPlantBehaviour.h"
#include "game/ui/panels/InGamePanelParams.h"
#include "game/ui/tutorials/TutorialController.h"

void FidgetTrimLevelBehaviour::Awake() {
    WeedPlantBehaviour::AllWeedsCollected().Subscribe(this, [this] { Complete(true, 0); });
    MoveMenuUpwardWhenShown();
}

void FidgetTrimLevelBehaviour::Configure() {
    InputController::Instance()->Toggle(true);
    const auto begin = [this] {
        _setup.scissorsTool->ActivateTool(*this);
        OpenInGamePanel(InGamePanelParams(true));
    };
    TutorialController::Instance()->Play(TutorialType::Drag, this, begin, "Drag To Trim");
}

// Input goes off and the scissors are put away before the base class finishes the level, so no
// stroke is still cutting by then.
void FidgetTrimLevelBehaviour::Complete(bool isSuccess, float delayTime) {
    InputController::Instance()->Toggle(false);
    _setup.scissorsTool->Dispose();
    LevelBehaviour::Complete(isSuccess, delayTime);
}
