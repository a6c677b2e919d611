/*
 * Switches between the level and the fidget sandbox behind a crossfade. Enter notes the hint,
 * inventory panel and input state in a shared slot, suspends the level and shows the sandbox;
 * Leave undoes this from the slot, so the two may run on different buttons. Each path ends in
 * Uncover, which closes the transition.
 */
#include "game/tryfidgets/TryFidgetsButtonElement.h"

#include "engine/core/Slot.h"
#include "game/data/GameContentTypes.h"
#include "game/flow/CrossfadeBehaviour.h"
#include "game/flow/InGameController.h"
#include "game/foundation/InputController.h"
#include "game/props/slider/InventoryPanelController.h"
#include "game/tryfidgets/TryFidgetsContainerController.h"
#include "game/ui/tutorials/TutorialController.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr float kCoveredSeconds = 0.3f;

/// What the button that leads in notes for the one that leads out.
struct SandboxVisit {
    std::optional<TutorialSaveData> lastTutorialData;
    bool lastInventoryPanelState = false;
    bool lastInputState = true;
};

void StopHint() {
    TutorialController::Instance()->StopTutorialIfActive();
}

}  // namespace

void TryFidgetsButtonElement::OnViewChangeRequested() {
    CrossfadeBehaviour::Instance()->BeginTransition([this] { Enter(); });
}

void TryFidgetsButtonElement::OnViewResetChangeRequested() {
    CrossfadeBehaviour::Instance()->BeginTransition([this] { Leave(); });
}

void TryFidgetsButtonElement::Enter() {
    // The screen is already covered by now, so even this early way out has to uncover it.
    if (InGameController::Instance()->CurrentLevel()->HasEnded()) return Uncover();

    const auto inventory = InventoryPanelController::Instance();
    const auto input = InputController::Instance();
    Nav::Panel().ChangePanel(GameContentTypes::kTryFidgetsPanel);
    // Noted before the lines below hide the inventory and force input on, or Leave would restore
    // the sandbox's state instead of the level's.
    Slot<SandboxVisit>() = {TutorialController::Instance()->LastTutorialData(), inventory->IsInventoryPanelEnabled(),
                            input->Active()};
    inventory->ToggleUI(false);
    InGameController::Instance()->CurrentLevel()->GetObject().Suspend();
    input->Toggle(true);  // The level may have it off.

    _tryFidgetsContainerController->GetObject().SetActive(true);
    _tryFidgetsContainerController->Camera.ApplySettings();
    // Once the panel is open, so that the hint's end does not start the level.
    CoroutineController::DoAfterFixedUpdate(this, StopHint);
    Uncover();
}

void TryFidgetsButtonElement::Leave() {
    const SandboxVisit& visit = Slot<SandboxVisit>();
    Nav::Panel().ChangePanel(GameContentTypes::kMainMenuPanel);
    if (visit.lastInventoryPanelState) InventoryPanelController::Instance()->ToggleUI(true);
    InputController::Instance()->Toggle(visit.lastInputState);
    StopHint();

    _tryFidgetsContainerController->Camera.RevertSettings();
    _tryFidgetsContainerController->GetObject().SetActive(false);
    InGameController::Instance()->CurrentLevel()->GetObject().SetActive(true);
    Uncover();
    // The hint that was showing on entry is played again only after the next fixed update, and not
    // if the level has ended. It is copied into the callback, so a later change to the slot cannot
    // affect it.
    CoroutineController::DoAfterFixedUpdate(this, [hint = visit.lastTutorialData] {
        if (hint && !InGameController::Instance()->CurrentLevel()->HasEnded())
            TutorialController::Instance()->Play(*hint);
    });
}

void TryFidgetsButtonElement::Uncover() {
    CoroutineController::DoAfterGivenTime(this, kCoveredSeconds,
                                          [] { CrossfadeBehaviour::Instance()->EndTransition(); });
}
