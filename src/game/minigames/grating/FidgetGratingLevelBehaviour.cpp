/*
 * Spawns the toy whose turn it is and gives it the level, then takes progress through
 * UpdateProgress until the threshold completes the job. Configure must run first, because
 * CompleteJob uses the spawned toy.
 */
#include "game/minigames/grating/FidgetGratingLevelBehaviour.h"

#include "game/data/PlayerData.h"
#include "game/foundation/InputController.h"
#include "game/foundation/ListExtensions.h"
#include "game/foundation/SaturatingMath.h"
#include "game/minigames/grating/GrateableObjectBehaviour.h"
#include "game/ui/tutorials/TutorialType.h"

void FidgetGratingLevelBehaviour::Configure() {
    LevelBehaviour::Configure();
    InputController::Instance()->Toggle(true);

    Transform& pivot = *_setup.grateableObjectPivot;
    // The play count rises in CompleteJob, so a toy left unfinished comes up again.
    const Template& toy = ListExtensions::Cycle(_setup.grateableObjects, PlayerData::GratingPlayCount());
    _grateableObjectBehaviour =
        Scene::Instantiate("Toy", toy, {pivot, pivot.Position(), pivot.Rotation()}).Get<GrateableObjectBehaviour>();
    MoveMenuUpwardWhenShown();
    _grateableObjectBehaviour->ActivateTool(*this);
    PlayOpeningHint(TutorialType::Drag, "Drag To Grate", true);
}

void FidgetGratingLevelBehaviour::Dispose() {
    LevelBehaviour::Dispose();
    // Empty if Configure never ran.
    if (_grateableObjectBehaviour) _grateableObjectBehaviour->Dispose();
}

void FidgetGratingLevelBehaviour::UpdateProgress(float progress) {
    // Late reports would otherwise complete and count the play again.
    if (_completed) return;
    _progress = progress;
    if (progress >= _setup.levelCompletionThreshold) CompleteJob(true);
}

void FidgetGratingLevelBehaviour::CompleteJob(bool success) {
    _completed = true;
    // Finishes the clip, since the threshold can be met at 0.95.
    _grateableObjectBehaviour->SetClipProgress(1);
    InputController::Instance()->Toggle(false);
    PlayerData::SetGratingPlayCount(SaturatingAdd(PlayerData::GratingPlayCount(), 1));
    Complete(success, 0);
}
