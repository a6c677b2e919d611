/*
 * Plays a roll as timed presses, then wins if the board is empty or passes the turn. _poppedCount
 * moves on as pops are handed to the arm, without waiting for the presses.
 */
#include "game/minigames/dice/PopItDiceBotBehaviour.h"

#include "engine/scene/GameObject.h"
#include "game/flow/LevelBehaviour.h"
#include "game/minigames/dice/ArmBehaviour.h"
#include "game/minigames/dice/PopItDiceController.h"

void PopItDiceBotBehaviour::GetDiceInput(int count) {
    DuelSide::GetDiceInput(count);
    // With 4 used, a roll of 5 and rows ending at 6 and 12, this gives groups of 2 and 3.
    StartRoutine(PlayTurn(_rows.Groups(_poppedCount + 1, static_cast<int>(HighlightedPops().size()))));
}

Routine PopItDiceBotBehaviour::PlayTurn(std::vector<int> groups) {
    constexpr float kThinkSeconds = 1;
    constexpr float kSecondsBetweenPresses = 0.9f;
    for (size_t group = 0; group < groups.size(); ++group) {
        co_await Wait::Seconds(group == 0 ? kThinkSeconds : kSecondsBetweenPresses);
        Arm->PopIt(NextPops(groups[group]));
        _poppedCount += groups[group];
    }
    if (IsBoardEmpty()) {
        co_await Win();
    } else {
        PopItDiceController::Instance()->ChangeTurn();
    }
}

Routine PopItDiceBotBehaviour::Win() {
    Arm->Finished = true;
    co_await Wait::Seconds(0.75f);
    Arm->CollectItems();
    co_await Wait::Seconds(1);
    GetObject().GetInParents<LevelBehaviour>()->Complete(false, 0);
}
