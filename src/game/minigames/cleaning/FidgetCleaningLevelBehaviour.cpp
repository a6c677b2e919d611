/*
 * Sets up the washing level: it enables input, shows the hint, spawns a random toy and hands the
 * level to the tool. Dispose turns input off again.
 */
#include "game/minigames/cleaning/FidgetCleaningLevelBehaviour.h"

#include "game/foundation/InputController.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/cleaning/FidgetBehaviour.h"
#include "game/minigames/tools/BaseTool.h"
#include "game/ui/tutorials/TutorialType.h"

void FidgetCleaningLevelBehaviour::Configure() {
    LevelBehaviour::Configure();
    InputController::Instance()->Toggle(true);
    MoveMenuUpwardWhenShown();
    PlayOpeningHint(TutorialType::Drag, "Drag To Clean", true);

    const Placement placement{GetTransform(), _setup.fidgetSpawnPoint, kNoRotation};
    _currentFidget = Scene::Instantiate("Fidget", ListExtensions::GetRandomElement(_setup.fidgets), placement)
                         .Get<FidgetBehaviour>();
    // Activated after the toy is stored, because the tool works on CurrentFidget.
    _setup.tool->ActivateTool(*this);
}

void FidgetCleaningLevelBehaviour::Dispose() {
    LevelBehaviour::Dispose();
    InputController::Instance()->Toggle(false);
}

Action FidgetCleaningLevelBehaviour::CompleteCallback() {
    return [this] {
        // The progress bar may invoke this more than once; the flag lets just the first call
        // complete the level.
        if (!std::exchange(_completed, true)) Complete(true, 2);
    };
}
