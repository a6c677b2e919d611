/*
 * Turns the pointer into presses on the sensor of the same object. Pointer down and drag both cast
 * a ray at the fidget layer: a hit presses the sensor, and a miss lets go. A drag that slides onto
 * the squishy therefore starts a press, and one that slides off ends it.
 */
#include "game/tryfidgets/toys/SoftBodyTouch.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/visuals/Camera.h"
#include "game/foundation/InputController.h"
#include "game/foundation/Layers.h"
#include "game/meta/AudioController.h"
#include "game/tryfidgets/toys/SoftBodySensor.h"

namespace {

constexpr float kDepth = 0.3f;
constexpr float kFurthestPull = 0.3f;

}  // namespace

void SoftBodyTouch::OnEnable() {
    _sensor = GetObject().Get<SoftBodySensor>();
    InputController::PointerDown().Subscribe(_listening, [this](Vec2 position) { Touch(position); });
    InputController::Dragging().Subscribe(_listening, [this](Vec2 position, Vec2 /*delta*/) { Touch(position); });
    InputController::PointerUp().Subscribe(_listening, [this] { LetGo(); });
}

void SoftBodyTouch::Touch(Vec2 screenPoint) {
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint), Physics::kUnlimited, MaskOf(kFidgetLayer));
    if (!hit) return LetGo();

    const Vec3 point = GetTransform().InverseTransformPoint(hit->point);
    // Must be asked before Press below, which makes it true. So the grip is set and the squeeze
    // sounds once for each press.
    if (!_sensor->IsPressed()) {
        _grip = point;
        AudioController::PlayEffect("fidgets/squeeze", Random::Range(0.9f, 1.15f));
    }
    // The skin is pulled along a little way, and then slips.
    const float pull = glm::distance(point, _grip);
    // Moves the grip just far enough to be 0.3 from the finger: at a pull of 0.6 the factor is
    // 0.5, so it goes to the midpoint.
    if (pull > kFurthestPull) _grip = Lerp(point, _grip, kFurthestPull / pull);
    // The fixed depth keeps the push from being zero even with no sideways pull, and a zero push
    // would count as not pressed.
    _sensor->Press(_grip, Vec3(Vec2(point - _grip), kDepth));
}

void SoftBodyTouch::LetGo() {
    // Misses and pointer releases arrive without a press too, and must not sound.
    if (!_sensor->IsPressed()) return;
    _sensor->Release();
    AudioController::PlayEffect("fidgets/boing", Random::Range(0.9f, 1.15f));
}
