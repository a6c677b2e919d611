/*
 * Takes a pop through press, wait and refill, with a coin and a tilt of the board on each press.
 */
#include "game/minigames/popit/mega/MegaPopBehaviour.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/popit/mega/MegaBoardBehaviour.h"
#include "game/minigames/popit/mega/MegaPopItMovingCoinAnimator.h"
#include "game/ui/panels/InGamePanel.h"

void MegaPopBehaviour::Awake() {
    PopBubble::Awake();
    _board = GetObject().GetInParents<MegaBoardBehaviour>();
    CanClick = true;
}

void MegaPopBehaviour::ClickButton() {
    Press();
    StartRoutine(Refresh());
    InGamePanel::Find().Elements().megaMovingCoinAnimator->CreateCoin(GetTransform());
    if (_board) _board->PunchRotation(GetTransform());
}

Routine MegaPopBehaviour::Refresh() {
    co_await Wait::RealSeconds(_refreshTime);
    // The flags change only when the fill has ended, so the pause between presses is the refresh
    // time plus the fill.
    Fill().OnComplete(this, [this] {
        IsClicked = false;
        CanClick = true;
    });
}
