#pragma once

#include "game/minigames/popit/BoardTemplate.h"
#include "game/minigames/popit/PopItLevelBase.h"

class BoardBehaviour;

/// The classic pop-it level: pop every bubble of one board. Its player is on the same object.
class PopItAsmrLevelBehaviour : public PopItLevelBase {
public:
    struct Setup {
        Ref<Transform> playerBoardSpawnPoint;
        Ref<Transform> premiumBoardSpawnPoint;
        Ref<MeshRenderer> background;
    };

    explicit PopItAsmrLevelBehaviour(const Setup& setup)
        : PopItLevelBase(setup.playerBoardSpawnPoint, setup.background),
          _premiumBoardSpawnPoint(setup.premiumBoardSpawnPoint) {}

    BoardTemplate GetNextBoard() const;
    /// Puts the model of the board's premium variant on show, if it has one.
    void CreatePremiumBoard(const BoardTemplate& board);

    using LevelBehaviour::Initialize;
    /// Places the board and starts play, once the level has been started.
    void Initialize(const BoardTemplate& board);

    Ref<BoardBehaviour> PlayerBoard() const { return _playerBoard; }

private:
    Ref<Transform> _premiumBoardSpawnPoint;
    Ref<BoardBehaviour> _playerBoard;
};
