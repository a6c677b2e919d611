/*
 * Switches the room's camera, environment and table, and spaces out the pet offers. On entering,
 * all three come on at once and ShowPetPopup is asked. On leaving, the camera and table go off
 * first, and the environment follows through WaitForBlend.
 */
#include "game/meta/room/MetaGameBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/visuals/Camera.h"
#include "game/data/GameConfig.h"
#include "game/meta/pets/PetController.h"
#include "sdk/runtime/CoroutineController.h"

void MetaGameBehaviour::Activate(bool entered) {
    if (entered) {
        ToggleEnvironment(true);
        ToggleMetaGameCamera(true);
        ShowPetPopup();
    } else {
        // The player may be back before the blend is over.
        ToggleMetaGameCamera(false, [this] { ToggleEnvironment(_setup.cam->IsActiveSelf()); });
    }
    ToggleTable(entered);
}

void MetaGameBehaviour::ToggleMetaGameCamera(bool live, Action onBlended) {
    _setup.cam->SetActive(live);
    // With this object inactive in the hierarchy no routine is started, and the action does not
    // run.
    if (onBlended && GetObject().IsActiveInHierarchy()) StartRoutine(WaitForBlend(std::move(onBlended)));
}

void MetaGameBehaviour::ToggleEnvironment(bool shown) {
    _setup.environment->SetActive(shown);
}

void MetaGameBehaviour::ToggleTable(bool shown) {
    _setup.visualTable->SetActive(shown);
}

void MetaGameBehaviour::ToggleBloom(bool shown) {
    _setup.bloom->SetActive(shown);
}

void MetaGameBehaviour::ShowPetPopup() {
    if (!GameConfig::PetPopupEnabled()) return;
    // With an interval of 3, the first entry makes an offer, the next three only raise the counter
    // to 3, and the fifth makes an offer again.
    if (_firstPopupShow && _petPopupCounter < GameConfig::PetPopUpShowInterval()) {
        ++_petPopupCounter;
        return;
    }
    CoroutineController::DoAfterGivenTime(this, 0.5f, [this] {
        _petPopupCounter = 0;
        _firstPopupShow = true;
        PetController::Instance()->ShowPopUp();
    });
}

// The action is taken by value, so that the routine still owns it after the wait.
Routine MetaGameBehaviour::WaitForBlend(Action onBlended) {
    co_await Wait::While(Camera::Main(), &Camera::IsBlending);
    onBlended();
}
