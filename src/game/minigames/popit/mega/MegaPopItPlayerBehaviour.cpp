/*
 * Runs the player's side of the mega level. Init only subscribes; the first press starts the
 * clock, and from then on presses and drags move the trail and press the pops beneath. When the
 * time is up the level completes.
 */
#include "game/minigames/popit/mega/MegaPopItPlayerBehaviour.h"

#include "game/foundation/InputController.h"
#include "game/minigames/popit/PopItLevelBase.h"
#include "game/minigames/popit/PopRay.h"
#include "game/minigames/popit/mega/MegaPopBehaviour.h"
#include "game/minigames/popit/mega/MegaPopItTimer.h"
#include "game/ui/panels/InGamePanel.h"
#include "game/ui/tutorials/TutorialController.h"

void MegaPopItPlayerBehaviour::Init() {
    InputController::Instance()->Toggle(true);
    InputController::Dragging().Subscribe(this, &MegaPopItPlayerBehaviour::OnDragging);
    InputController::PointerDown().Subscribe(this, &MegaPopItPlayerBehaviour::OnPointerDown);
}

void MegaPopItPlayerBehaviour::OnDestroy() {
    // The timer belongs to the in-game panel, not to this object, so a level left early has to
    // stop and hide it here.
    if (_timer) _timer->Dispose();
}

void MegaPopItPlayerBehaviour::OnPointerDown(Vec2 position) {
    if (!IsActiveAndEnabled()) return;
    // An empty _timer means that the clock has not started, so later presses do not restart it.
    if (!_timer) {
        _timer = InGamePanel::Find().Elements().megaTimer;
        _timer->StartTimer(this, [this] { OnTimeOut(); });
    }
    TutorialController::Instance()->StopTutorialIfActive();
    // Hidden, the trail jumps without a streak.
    _setup.trail->GetObject().SetActive(false);
    Touch(position);
    _setup.trail->GetObject().SetActive(true);
}

void MegaPopItPlayerBehaviour::OnDragging(Vec2 position, Vec2 /*delta*/) {
    // A finger that was down before the level began must not earn coins off the clock.
    if (IsActiveAndEnabled() && _timer) Touch(position);
}

void MegaPopItPlayerBehaviour::Touch(Vec2 position) {
    _setup.trail->SetPosition(Camera::Main()->ScreenToWorldPoint({position, _setup.trailDistance}));
    if (const auto pop = PressablePopAt<MegaPopBehaviour>(position)) pop->ClickButton();
}

void MegaPopItPlayerBehaviour::OnTimeOut() {
    // Listening ends before the completion delay begins, or touches during it would still earn
    // coins.
    InputController::Dragging().UnsubscribeAll(this);
    InputController::PointerDown().UnsubscribeAll(this);
    GetObject().GetInParents<LevelBehaviour>()->Complete(true, PopItLevelBase::kCompletionDelay);
}
