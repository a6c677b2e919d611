#pragma once

#include "game/minigames/popit/BoardTemplate.h"
#include "game/minigames/popit/PopItLevelBase.h"

class MegaBoardBehaviour;

/// A coin rush against the clock, on one large board whose pops fill again. Its player is on the same object.
class MegaPopItLevelBehaviour : public PopItLevelBase {
public:
    struct Setup {
        Ref<Transform> playerBoardSpawnPoint;
        Ref<MeshRenderer> background;
    };

    explicit MegaPopItLevelBehaviour(const Setup& setup)
        : PopItLevelBase(setup.playerBoardSpawnPoint, setup.background) {}

    const BoardTemplate& GetNextBoard() const;

    using LevelBehaviour::Initialize;
    /// Places the board and starts play, once the level has been started.
    void Initialize(const BoardTemplate& board);

    Ref<MegaBoardBehaviour> PlayerBoard() const { return _playerBoard; }

private:
    Ref<MegaBoardBehaviour> _playerBoard;
};
