/*
 * Creates a spinner under the controller and drives it from the pointer: each drag step sets it
 * spinning anew, and a press stops it. Initialize subscribes to the input and Dispose undoes that,
 * destroys the toy and ends the interstitial routine. Input that comes while there is no spinner
 * is ignored.
 */
#include "game/tryfidgets/toys/SpinnerController.h"

#include "engine/core/Log.h"
#include "game/data/GameConfig.h"
#include "game/foundation/InputController.h"
#include "game/tryfidgets/FidgetInterstitial.h"
#include "game/tryfidgets/catalogue/BaseObjectData.h"
#include "game/tryfidgets/toys/SpinnerBehaviour.h"

void SpinnerController::Initialize() {
    InputController::Dragging().Subscribe(this, &SpinnerController::OnDrag);
    InputController::PointerDown().Subscribe(this, &SpinnerController::OnPointerDown);
}

void SpinnerController::CreateFidget(const BaseObjectData& item, Vec3 /*spawnPosition*/) {
    // Overwrites the reference to the spinner, so an earlier one must be destroyed first.
    _spinner = Scene::Instantiate(item.Name(), item.Toy(), {.parent = GetTransform()}).Get<SpinnerBehaviour>();
}

void SpinnerController::Dispose() {
    Log::Info("Spinner Controller: Dispose!");
    DestroyFidget();
    InputController::Dragging().UnsubscribeAll(this);
    InputController::PointerDown().UnsubscribeAll(this);
    _interstitialRoutine.Stop();
}

void SpinnerController::DestroyFidget() {
    if (!_spinner) return;
    // Ends the tween before the object goes, as its callback writes to the spinner.
    _spinner->Dispose();
    _spinner->GetObject().DestroyImmediate();
}

void SpinnerController::OnDrag(Vec2 /*position*/, Vec2 delta) {
    if (!_spinner) return;
    // The first drag starts the routine, and later ones find it running. It goes on when the toy
    // is replaced, until Dispose stops it.
    if (!GameConfig::NewInterstitialSystemEnabled() && !_interstitialRoutine.IsRunning()) {
        _interstitialRoutine = StartRoutine(InterstitialRoutine());
    }
    const float speed = _setup.spinSpeedMultipier * glm::length(delta);
    // The step's whole length sets the speed and its x just the sign: at a multiplier of 1, (3, 4)
    // gives -5 and (-3, 4) gives 5.
    _spinner->Spin(delta.x > 0 ? -speed : speed);
}

void SpinnerController::OnPointerDown() {
    if (_spinner) _spinner->Stop();
}

Routine SpinnerController::InterstitialRoutine() {
    while (true) {
        TryFidgetInterstitial();
        co_await Wait::Seconds(5);
    }
}
