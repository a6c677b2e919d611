/*
 * Passes each finished press on to the referee along with the character who pressed, so the same
 * classes serve both sides of the table. The approve and request buttons also name the tutorial
 * that asks for them.
 */
#include "game/trading/TableButtons.h"

#include "game/trading/TradingController.h"
#include "game/ui/tutorials/TutorialType.h"

void ApproveButtonBehaviour::OnPressDone(CharacterBehaviour& character) {
    TradingController::Instance()->ApproveTrade(character);
}

bool ApproveButtonBehaviour::IsAskedForBy(TutorialType tutorial) const {
    return tutorial == TutorialType::Accept;
}

void RequestButtonBehaviour::OnPressDone(CharacterBehaviour& character) {
    TradingController::Instance()->RequestProp(character);
}

bool RequestButtonBehaviour::IsAskedForBy(TutorialType tutorial) const {
    return tutorial == TutorialType::WantMore;
}

void RejectButtonBehaviour::OnPressDone(CharacterBehaviour& character) {
    TradingController::Instance()->RejectTrade(character);
}
