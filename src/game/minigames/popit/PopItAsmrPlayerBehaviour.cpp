/*
 * Turns touches on a board into pops and counts them until the level is won. Init numbers the pops
 * and subscribes to the input. From then on a press or a drag goes through SendRay, which presses
 * the pop it finds, and on to CheckRound. When the count reaches the size of the board, the level
 * completes.
 */
#include "game/minigames/popit/PopItAsmrPlayerBehaviour.h"

#include "game/data/GameConfig.h"
#include "game/foundation/InputController.h"
#include "game/minigames/popit/BoardBehaviour.h"
#include "game/minigames/popit/PopBehaviour.h"
#include "game/minigames/popit/PopItController.h"
#include "game/minigames/popit/PopItLevelBase.h"
#include "game/minigames/popit/PopItProgress.h"
#include "game/minigames/popit/PopRay.h"
#include "game/ui/panels/InGamePanel.h"
#include "game/ui/tutorials/TutorialController.h"

void PopItAsmrPlayerBehaviour::Init(const BoardBehaviour& board) {
    _pops = board.Pops();
    int number = 0;
    for (const Ref<PopBehaviour>& pop : _pops) {
        pop->ButtonNo = ++number;
        pop->IsPlayer = true;
        pop->CanHighligth = false;
        pop->Highlight();
    }
    InputController::Instance()->Toggle(true);
    InputController::PointerDown().Subscribe(this, &PopItAsmrPlayerBehaviour::OnPointerDown);
    InputController::Dragging().Subscribe(this, &PopItAsmrPlayerBehaviour::OnDragging);
    if (const auto bar = ProgressBar()) bar->ToggleProgress(true);
}

void PopItAsmrPlayerBehaviour::OnPointerDown(Vec2 position) {
    if (!IsActiveAndEnabled()) return;
    TutorialController::Instance()->StopTutorialIfActive();
    SendRay(position);
}

void PopItAsmrPlayerBehaviour::OnDragging(Vec2 position, Vec2 /*delta*/) {
    if (IsActiveAndEnabled()) SendRay(position);
}

void PopItAsmrPlayerBehaviour::SendRay(Vec2 screenPosition) {
    const Ref<PopBehaviour> pop = PressablePopAt<PopBehaviour>(screenPosition);
    if (!pop || !pop->IsPlayer) return;
    pop->ClickButton();
    // The count relies on PressablePopAt to refuse a pop that is already down; nothing here
    // remembers which pops were counted.
    CheckRound();
}

void PopItAsmrPlayerBehaviour::CheckRound() {
    if (_pops.empty()) return;
    ++_poppedCount;
    // With 12 pops the third gives 3 / 12 = 0.25. Without the cast the division would be whole and
    // stay at 0 until the last.
    if (const auto bar = ProgressBar()) bar->UpdateProgress(static_cast<float>(_poppedCount) / _pops.size());
    if (_poppedCount < std::ssize(_pops)) return;

    _poppedCount = 0;
    // An empty list makes later calls of CheckRound return at once, so a board finishes once.
    _pops.clear();
    PopItController::Instance()->AsmrBoardFinished();
    GetObject().GetInParents<LevelBehaviour>()->Complete(true, PopItLevelBase::kCompletionDelay);
}

Ref<PopItProgress> PopItAsmrPlayerBehaviour::ProgressBar() const {
    if (!_setup.isAsmrPopIt || !GameConfig::PopItProgressEnabled()) return nullptr;
    return InGamePanel::Find().Elements().popProgress;
}
