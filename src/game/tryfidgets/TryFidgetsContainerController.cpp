/*
 * Lifts the sandbox camera's priority for a visit and puts the old value back, and switches the
 * stage off when a game ends.
 */
#include "game/tryfidgets/TryFidgetsContainerController.h"

#include "engine/visuals/VirtualCamera.h"
#include "game/flow/InGameController.h"

void TryFidgetsContainerController::CameraSettings::CacheDefaultSettings() {
    defaultPriority = camera->Priority();
}

// Call once per RevertSettings: with 10 before and 100 here, a second call in a row would cache
// 100 as the default.
void TryFidgetsContainerController::CameraSettings::ApplySettings() {
    CacheDefaultSettings();
    camera->SetPriority(priority);
}

void TryFidgetsContainerController::CameraSettings::RevertSettings() {
    camera->SetPriority(defaultPriority);
}

void TryFidgetsContainerController::OnEnable() {
    InGameController::GameEnded().Subscribe(this, [this] { GetObject().SetActive(false); });
}

void TryFidgetsContainerController::OnDisable() {
    InGameController::GameEnded().UnsubscribeAll(this);
}
