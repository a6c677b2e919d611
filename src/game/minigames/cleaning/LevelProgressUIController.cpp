/*
 * Connects the progress bar to the current level whenever the panel is enabled, and lets go when
 * it is disabled or a level completes. Levels that are not an IProgressLevel leave the bar hidden.
 */
#include "game/minigames/cleaning/LevelProgressUIController.h"

#include "engine/ui/Graphic.h"
#include "game/flow/InGameController.h"
#include "game/minigames/cleaning/IProgressLevel.h"

void LevelProgressUIController::OnEnable() {
    // Ends earlier subscriptions first, so that enabling again cannot follow a level twice.
    Reset();
    const Ref<IProgressLevel> level = InGameController::Instance()->CurrentLevel().As<IProgressLevel>();
    if (!level) return;
    _progressElement.parentContainer->SetActive(level->DisplayProgressBar());
    level->ProgressChanged.Subscribe(_following,
                                     [this, level](float progress) { OnProgressChanged(*level, progress); });
    LevelBehaviour::Completed().Subscribe(_following, [this] { Reset(); });
    // The level went on while another panel was up, perhaps to its very end.
    OnProgressChanged(*level, level->Progress());
}

void LevelProgressUIController::OnProgressChanged(IProgressLevel& level, float progress) {
    const bool isDone = progress >= level.CompleteThreshold();
    // A finished bar is shown full even under a lower threshold: with 0.8, a progress of 0.79
    // fills 0.79 and 0.8 fills it all.
    _progressElement.fillImage->SetFillAmount(isDone ? 1 : progress);
    if (isDone) level.CompleteCallback()();
}

void LevelProgressUIController::Reset() {
    _following.End();
    _progressElement.parentContainer->SetActive(false);
    _progressElement.fillImage->SetFillAmount(0);
}
