/*
 * Opens the mega level: it plays the tap hint, places the board, and only then lets the player on
 * the same object listen for touches.
 */
#include "game/minigames/popit/mega/MegaPopItLevelBehaviour.h"

#include "game/minigames/popit/PopItController.h"
#include "game/minigames/popit/mega/MegaBoardBehaviour.h"
#include "game/minigames/popit/mega/MegaPopItPlayerBehaviour.h"

const BoardTemplate& MegaPopItLevelBehaviour::GetNextBoard() const {
    return PopItController::Instance()->GetMegaBoard();
}

void MegaPopItLevelBehaviour::Initialize(const BoardTemplate& board) {
    PlayTapTutorial();
    _playerBoard = board.Instantiate<MegaBoardBehaviour>(PlayerBoardSpawnPoint());
    GetObject().Get<MegaPopItPlayerBehaviour>()->Init();
}
