/*
 * Carries the player between the level and the room. Activate and Deactivate send Switch and
 * TurnBack through Pass, which adds the cross-fade where it is wanted, while MetaGameController
 * calls the two directly. Switch remembers the tray and the hint before it puts the level away,
 * and TurnBack restores from what was remembered.
 */
#include "game/meta/room/MetaGameButtonElement.h"

#include "game/data/GameContentTypes.h"
#include "game/flow/CrossfadeBehaviour.h"
#include "game/flow/InGameController.h"
#include "game/meta/room/MetaGameController.h"
#include "game/props/slider/InventoryPanelController.h"
#include "game/trading/BarvonneLevelBehaviour.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

void MetaGameButtonElement::Activate() {
    Pass([this] { Switch(); });
}

void MetaGameButtonElement::Deactivate() {
    Pass([this] { TurnBack(); });
}

void MetaGameButtonElement::Switch() {
    const auto game = InGameController::Instance();
    // An ended level is not left for the room. The cross-fade may have begun already, so it still
    // has to be ended here.
    if (game->CurrentLevel()->HasEnded()) return EndTransitionSoon();

    const auto inventory = InventoryPanelController::Instance();
    Nav::Panel().ChangePanel(GameContentTypes::kMetaGamePanel);
    // The tray and the hint are both read before the lines below hide the one and stop the other.
    // Read later, they could no longer tell TurnBack what to restore.
    _lastInventoryPanelState = inventory->IsInventoryPanelEnabled();
    _lastTutorialData = TutorialController::Instance()->LastTutorialData();
    inventory->ToggleUI(false);
    game->CurrentLevel()->GetObject().Suspend();
    CoroutineController::DoAfterFixedUpdate(this, [] { TutorialController::Instance()->StopTutorialIfActive(); });
    EndTransitionSoon();
    game->GetMetaGameController().ToggleMetaGame(true);
}

void MetaGameButtonElement::TurnBack() {
    const auto game = InGameController::Instance();
    Nav::Panel().ChangePanel(GameContentTypes::kMainMenuPanel);
    // The tray returns only in a trading level, and only if it was open on entering. Without an
    // earlier Switch the flag is false, and the tray is left alone.
    if (BarvonneLevelBehaviour::IsCurrent() && _lastInventoryPanelState) {
        InventoryPanelController::Instance()->ToggleUI(true);
    }
    ContinueTutorial();
    game->CurrentLevel()->GetObject().SetActive(true);
    EndTransitionSoon();
    game->GetMetaGameController().ToggleMetaGame(false);
}

void MetaGameButtonElement::ContinueTutorial() {
    CoroutineController::DoAfterFixedUpdate(this, [this] {
        // Checked when the delayed action runs, so a level that has ended by then gets no hint.
        // There is also nothing to play if Switch has not stored a hint.
        if (!_lastTutorialData || InGameController::Instance()->CurrentLevel()->HasEnded()) return;
        TutorialController::Instance()->Play(*_lastTutorialData);
    });
}

void MetaGameButtonElement::Pass(Action change) {
    BarvonneLevelBehaviour::IsCurrent() ? change() : CrossfadeBehaviour::Instance()->BeginTransition(std::move(change));
}

void MetaGameButtonElement::EndTransitionSoon() {
    CoroutineController::StartCoroutine(this, EndTransition());
}

Routine MetaGameButtonElement::EndTransition() {
    // The wait lets the rest of Switch or TurnBack finish first: both call ToggleMetaGame only
    // after they have started this routine.
    co_await Wait::Seconds(0.3f);
    CrossfadeBehaviour::Instance()->EndTransition();
}
