/*
 * Places the level's board on the player's spawn point and hands it to the
 * PopItAsmrPlayerBehaviour, which must sit on the same object.
 */
#include "game/minigames/popit/PopItAsmrLevelBehaviour.h"

#include "game/minigames/popit/BoardBehaviour.h"
#include "game/minigames/popit/PopItAsmrPlayerBehaviour.h"
#include "game/minigames/popit/PopItController.h"

namespace {

/// Boards with this in their name are drawn larger than the others.
constexpr std::string_view kOversizedMark = "Nimbrel";
constexpr float kOversizedScale = 0.8f;

}  // namespace

BoardTemplate PopItAsmrLevelBehaviour::GetNextBoard() const {
    return PopItController::Instance()->GetAsmrBoard();
}

void PopItAsmrLevelBehaviour::CreatePremiumBoard(const BoardTemplate& board) {
    // Boards without a premium variant get no preview.
    if (!board.premium) return;
    Scene::Instantiate("Premium preview", board.premium->renderBoard,
                       {.parent = _premiumBoardSpawnPoint, .position = _premiumBoardSpawnPoint->Position()});
}

void PopItAsmrLevelBehaviour::Initialize(const BoardTemplate& board) {
    PlayTapTutorial();
    _playerBoard = board.Instantiate<BoardBehaviour>(PlayerBoardSpawnPoint());
    if (board.name.find(kOversizedMark) != std::string::npos) {
        Transform& placed = _playerBoard->GetTransform();
        // Multiplies the scale the board came with, so 1 becomes 0.8 and 0.5 becomes 0.4. Done
        // before Init, so the player behaviour receives the board at its final size.
        placed.SetLocalScale(placed.LocalScale() * kOversizedScale);
    }
    GetObject().Get<PopItAsmrPlayerBehaviour>()->Init(*_playerBoard);
}
