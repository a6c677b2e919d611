/*
 * Swells the toy while the pointer is on it and shrinks it when the pointer lifts or slides off.
 * Pointer events pass through a raycast to StartScaling or StopScaling, which replace the running
 * scale tween. Under the new interstitial system they also start and stop a routine that raises
 * Scaled at intervals. Input is heard from Initialize to Dispose, across changes of toy, while the
 * claim popup is heard just from CreateFidget to DestroyFidget.
 */
#include "game/tryfidgets/toys/TryFidgetsScaleObjectGameController.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Camera.h"
#include "game/data/GameConfig.h"
#include "game/foundation/InputController.h"
#include "game/tryfidgets/catalogue/BaseObjectData.h"
#include "game/tryfidgets/panel/TryFidgetClaimPopup.h"
#include "game/tryfidgets/toys/ScaleableObjectBehaviour.h"
#include "game/tryfidgets/toys/SoftBodyInteraction.h"
#include "game/tryfidgets/toys/SoftBodyTouch.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kScaleSeconds = 0.8f;
constexpr float kRayLength = 50;

}  // namespace

Event<float>& TryFidgetsScaleObjectGameController::Scaled() {
    // Slots are told apart by type, so a type local to this function gives the event a slot that
    // no other float event shares.
    struct Tick : Event<float> {};
    return Slot<Tick>();
}

void TryFidgetsScaleObjectGameController::Initialize() {
    InputController::Dragging().Subscribe(_listening,
                                          [this](Vec2 position, Vec2 delta) { OnDragging(position, delta); });
    InputController::PointerDown().Subscribe(_listening, [this](Vec2 position) { OnPointerDown(position); });
    InputController::PointerUp().Subscribe(_listening, [this] { StopScaling(); });
}

void TryFidgetsScaleObjectGameController::CreateFidget(const BaseObjectData& item, Vec3 spawnPosition) {
    TryFidgetClaimPopup::ClaimPopupOpened().Subscribe(this, &TryFidgetsScaleObjectGameController::OnClaimPopupOpened);
    const Placement place{.parent = GetTransform(), .position = Vec3(kToyX, spawnPosition.y, spawnPosition.z)};
    _scaleBehaviour = Scene::Instantiate(item.Name(), item.Toy(), place).Get<ScaleableObjectBehaviour>();

    const GameObject& body = _scaleBehaviour->ScaleableObject();
    // Has to be read before the first swelling, since both the swollen size and the way back are
    // worked out from it.
    _defaultScale = body.GetTransform().LocalScale();
    _scaleBehaviour->Sensor().GetObject().Get<SoftBodyInteraction>()->Target = body.GetInChildren<SoftBodyEffect>();
    CoroutineController::DoAfterGivenTime(_scaleBehaviour, kTickSeconds, [this] { WakeSensor(); });
}

void TryFidgetsScaleObjectGameController::Dispose() {
    Log::Info("Scale Game Controller: Dispose!");
    _listening.End();
    DestroyFidget();
}

void TryFidgetsScaleObjectGameController::DestroyFidget() {
    TryFidgetClaimPopup::ClaimPopupOpened().UnsubscribeAll(this);
    _scaleRoutine.Stop();
    _isScaled = false;
    _canScale = true;  // The popup's closing is not heard without a toy.
    if (_scaleBehaviour) _scaleBehaviour->GetObject().DestroyImmediate();
}

void TryFidgetsScaleObjectGameController::Update() {
    if (Input::WasKeyPressed(Key::Space)) WakeSensor();
}

void TryFidgetsScaleObjectGameController::OnPointerDown(Vec2 position) {
    if (_canScale && IsPointerOverFidget(position)) StartScaling();
}

void TryFidgetsScaleObjectGameController::OnDragging(Vec2 position, Vec2 /*delta*/) {
    if (!_canScale) return;
    if (!IsPointerOverFidget(position)) {
        // Without a toy the raycast check also fails and leads here, where StopScaling finds
        // nothing to undo.
        StopScaling();
    } else if (!_isScaled) {
        StartScaling();
    }
}

void TryFidgetsScaleObjectGameController::OnClaimPopupOpened(bool open) {
    _canScale = !open;
    // Relies on there being a toy, which is why DestroyFidget ends this subscription before it
    // destroys one.
    SoftBodySensor& sensor = _scaleBehaviour->Sensor();
    sensor.SetEnabled(!open);
    sensor.GetObject().Get<SoftBodyInteraction>()->SetEnabled(!open);
    sensor.GetObject().Get<SoftBodyTouch>()->SetEnabled(!open);
    StopScaling();
}

bool TryFidgetsScaleObjectGameController::IsPointerOverFidget(Vec2 position) const {
    return _scaleBehaviour &&
           Physics::Raycast(Camera::Main()->ScreenPointToRay(position), kRayLength, _setup.fidgetLayer);
}

void TryFidgetsScaleObjectGameController::StartScaling() {
    // Multiplies the resting scale and not the current one, so repeated presses do not add up: a
    // rest of 2 and a target of 1.5 give 3 each time.
    SetScale(_setup.targetScale * _defaultScale);
    _isScaled = true;
    // A second pointer-down can arrive while the toy is already swollen, and two routines would
    // then both raise Scaled.
    _scaleRoutine.Stop();
    if (GameConfig::NewInterstitialSystemEnabled()) _scaleRoutine = StartRoutine(ScaleCountCoroutine());
}

void TryFidgetsScaleObjectGameController::StopScaling() {
    // Clearing the flag first makes repeated calls harmless to the tween: a release after sliding
    // off does not restart the shrinking. It also keeps SetScale from being reached without a toy.
    if (!std::exchange(_isScaled, false)) return;
    SetScale(_defaultScale);
    _scaleRoutine.Stop();
}

void TryFidgetsScaleObjectGameController::SetScale(Vec3 target) {
    // Left running, the old tween would go on pulling the same scale towards its own target.
    _scaleTweener.Kill();
    _scaleTweener = Tweens::Scale(_scaleBehaviour->ScaleableObject().GetTransform(), target, kScaleSeconds);
}

void TryFidgetsScaleObjectGameController::WakeSensor() {
    if (_scaleBehaviour) _scaleBehaviour->Sensor().TranslationAmplitudeMultiplier = 1;
}

Routine TryFidgetsScaleObjectGameController::ScaleCountCoroutine() {
    // The first raise comes a frame after the press and not inside StartScaling. The loop has no
    // end of its own; it runs until the handle is stopped.
    co_await Wait::Frame();
    while (true) {
        Scaled().Raise(kTickSeconds * Time::Delta() * 3);
        co_await Wait::Seconds(kTickSeconds);
    }
}
