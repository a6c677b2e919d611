/*
 * Guides the tutorial's player by counting turns and playing a hint that suits the trade on the
 * table. Finishing the accept hint raises TutorialCompleted and ends the guidance.
 */
#include "game/trading/TutorialCharacters.h"

#include "engine/core/Slot.h"
#include "game/ui/trade/TradeIndicator.h"
#include "game/ui/tutorials/TutorialController.h"

namespace {

struct TutorialPlayerEvents {
    Event<> completed;
};

}  // namespace

Event<>& TutorialPlayerBehaviour::TutorialCompleted() {
    return Slot<TutorialPlayerEvents>().completed;
}

void TutorialPlayerBehaviour::OnMyTurn() {
    if (!_guided) return;
    PlayerBehaviour::OnMyTurn();
    if (++_counter == 1) return;

    // The first turn has no hint and the second always asks for more. From the third on, a bad
    // deal asks for more again and any other result leads to accepting.
    if (_counter == 2 || TradeIndicator::Instance()->GetResult() == TradeResult::Bad) {
        TutorialController::Instance()->Play(TutorialType::WantMore);
        return;
    }
    TutorialController::Instance()->Play(TutorialType::Accept, this, [this] {
        TutorialCompleted().Raise();
        _guided = false;
    });
}
