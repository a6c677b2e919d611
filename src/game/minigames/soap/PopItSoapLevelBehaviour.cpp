/*
 * Readies the soap level for play and publishes itself in a slot, through which other code can
 * reach it to swap cameras. Input stays on from Configure until Dispose.
 */
#include "game/minigames/soap/PopItSoapLevelBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/InputController.h"

Ref<PopItSoapLevelBehaviour> PopItSoapLevelBehaviour::Instance() {
    return Slot<Ref<PopItSoapLevelBehaviour>>();
}

void PopItSoapLevelBehaviour::Awake() {
    Slot<Ref<PopItSoapLevelBehaviour>>() = this;
}

void PopItSoapLevelBehaviour::Configure() {
    LevelBehaviour::Configure();
    InputController::Instance()->Toggle(true);
    PlayOpeningHint(TutorialType::HoldToPour, "Hold To Pour", true);
    MoveMenuUpwardWhenShown();
}

void PopItSoapLevelBehaviour::Dispose() {
    LevelBehaviour::Dispose();
    InputController::Instance()->Toggle(false);
}

void PopItSoapLevelBehaviour::ChangeCam(bool normal) {
    // Exactly one of the two is left active, so the views never overlap.
    _setup.normalCamera->SetActive(normal);
    _setup.extractionCamera->SetActive(!normal);
}
