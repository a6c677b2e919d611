/*
 * Takes a touch from the screen to a button press. A ray finds the button, which must belong to
 * the player while a move is awaited; the press then runs through the hand or at once. The flag
 * _canPlay starts false and is cleared during a press, so a second touch cannot start another one.
 */
#include "game/trading/PlayerController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/visuals/Camera.h"
#include "game/data/GameConfig.h"
#include "game/flow/LevelBehaviour.h"
#include "game/foundation/InputController.h"
#include "game/foundation/Layers.h"
#include "game/trading/BaseButtonBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/TradingController.h"

namespace {

constexpr float kReach = 150;

Ref<BaseButtonBehaviour> ButtonAt(Vec2 screenPosition) {
    // Only the button layer is tested, so props lying in front do not block a touch. The collider
    // may sit on a child, hence the search through the parents.
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPosition), kReach, MaskOf(kButtonLayer));
    return hit ? hit->object->GetInParents<BaseButtonBehaviour>() : nullptr;
}

}  // namespace

void PlayerController::ToggleInput(bool activate) {
    InputController::Instance()->Toggle(activate);
}

bool PlayerController::IsAwaitingMove() const {
    return _canPlay && !_player->IsPressing() && TradingController::Instance()->IsPlayersTurn();
}

void PlayerController::OnAwake() {
    ToggleInput(true);
    InputController::PointerDown().Subscribe(this, &PlayerController::OnPointerDown);
    LevelBehaviour::Completed().SubscribeOnce(this, &PlayerController::OnLevelCompleted);
}

void PlayerController::OnPointerDown(Vec2 screenPosition) {
    const Ref<BaseButtonBehaviour> button = ButtonAt(screenPosition);
    // IsAwaitingMove comes last, so the referee is asked only about a touch on the player's own
    // button.
    if (!button || button->GetOwner() != _player || !IsAwaitingMove()) return;

    _canPlay = false;
    const auto press = [this, button] {
        button->Press(*_player);
        _canPlay = true;
    };
    if (GameConfig::CuteHandEnabled()) {
        // With the hand, _canPlay stays false until DoPress runs the callback; without it, the
        // flag is true again before PlayerButtonPressed is raised.
        _player->DoPress(button, press);
    } else {
        press();
    }
    PlayerButtonPressed.Raise(*button);
}

void PlayerController::OnLevelCompleted() {
    ToggleInput(false);
    // Without this, input switched on again by a later turn would still reach the buttons.
    InputController::PointerDown().UnsubscribeAll(this);
}
