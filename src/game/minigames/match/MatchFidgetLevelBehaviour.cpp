/*
 * Connects the matching controller to the level flow: its result comes back through the callback
 * into Complete.
 */
#include "game/minigames/match/MatchFidgetLevelBehaviour.h"

#include "game/data/PlayerData.h"
#include "game/minigames/match/MatchFidgetController.h"

void MatchFidgetLevelBehaviour::Configure() {
    LevelBehaviour::Configure();
    _setup.matchFidgetController->Initialize([this](bool isSuccess) { Complete(isSuccess, 0); });
    MoveMenuUpwardWhenShown();
    PlayOpeningHint(TutorialType::DragToMatch, "Drag to Match", false);
}

void MatchFidgetLevelBehaviour::Complete(bool isSuccess, float delayTime) {
    LevelBehaviour::Complete(isSuccess, delayTime);
    // Moves on after a failure as well, so index 4 becomes 5 either way.
    PlayerData::SetMatchFidgetLevelIndex(TruncateToInt(PlayerData::MatchFidgetLevelIndex() + 1.0));
}
