#pragma once

#include "game/minigames/dice/DuelSide.h"

/// The computer's side of the dice duel. It presses what it has rolled in as few moves as the rows allow.
class PopItDiceBotBehaviour : public DuelSide {
public:
    void GetDiceInput(int count) override;

private:
    Routine PlayTurn(std::vector<int> groups);
    Routine Win();
};
