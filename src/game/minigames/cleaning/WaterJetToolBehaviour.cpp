/*
 * Turns drags and presses into a moving nozzle that washes the toy. Drag events set the target
 * place and lean and report progress, while Update moves the tool and does the washing in each
 * frame the press lasts. When the threshold is reached, the tool starts the toy's finishing effect
 * and disposes of itself.
 */
#include "game/minigames/cleaning/WaterJetToolBehaviour.h"

#include "engine/scene/Transform.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/ParticleSystem.h"
#include "game/foundation/InputController.h"
#include "game/minigames/cleaning/FidgetBehaviour.h"
#include "game/minigames/cleaning/FidgetCleaningLevelBehaviour.h"
#include "sdk/runtime/ZorbVibrationController.h"

void WaterJetToolBehaviour::ActivateTool(LevelBehaviour& level) {
    BaseTool::ActivateTool(level);
    _newPosition = _setup.defaultToolPoint;
    _takeInput = true;
    InputController::Dragging().Subscribe(_input, [this](Vec2 position, Vec2 delta) {
        if (IsActiveAndEnabled()) OnDragging(position, delta);
    });
    // A press while the component is inactive is treated as a release, so it cannot start the
    // spray.
    InputController::Pressed().Subscribe(_input, [this](bool pressed) { OnPressed(pressed && IsActiveAndEnabled()); });
}

void WaterJetToolBehaviour::Dispose() {
    BaseTool::Dispose();
    _input.End();
    OnPressed(false);
}

void WaterJetToolBehaviour::Update() {
    if (!_takeInput) return;
    MoveTool(_newPosition, _direction);
    if (!_isCleaning) return;
    FidgetBehaviour& fidget = Level().CurrentFidget();
    // The jet lands on what the player sees behind the tool.
    const Ray sight = Camera::Main()->ScreenPointToRay(Camera::Main()->WorldToScreenPoint(ToolTransform().Position()));
    // Follows the sight line to the plane at the toy's depth. From z = -10 with a direction z of
    // 0.8 to a toy at z = 0, that is 12.5 along the ray. The camera must not look parallel to that
    // plane, or this divides by zero.
    fidget.Wash(sight.PointAt((fidget.GetTransform().Position().z - sight.origin.z) / sight.direction.z),
                _setup.paintRadius);
    if (_isHit) fidget.WaterRotation(_newPosition);
}

FidgetCleaningLevelBehaviour& WaterJetToolBehaviour::Level() const {
    return *_levelBehaviour.As<FidgetCleaningLevelBehaviour>();
}

void WaterJetToolBehaviour::OnPressed(bool pressed) {
    _isCleaning = pressed;
    // Stops the old loop before a new one may start, so repeated presses do not stack vibrations.
    _haptics.Stop();
    if (!pressed) return _setup.waterJetParticle->Stop();
    _setup.waterJetParticle->Play();
    _haptics = StartRoutine(Vibrate());
}

void WaterJetToolBehaviour::OnDragging(Vec2 position, Vec2 delta) {
    const Vec2 aim = position + kFingerOffset;
    // When the ray misses the surface, the tool keeps its last target.
    if (const auto hit = Raycast(aim, Physics::kUnlimited, _setup.movementLayer)) {
        _newPosition = hit->point + hit->normal * _setup.toolOffset;
    }
    _isHit = Raycast(aim, Physics::kUnlimited, _setup.propLayer).has_value();

    const float sideways = Normalized(delta).x;
    // The tool leans just for mostly sideways drags: a direction of (0.8, 0.6) leans by 0.8, while
    // (0.6, 0.8) stays upright.
    _direction = {std::abs(sideways) > 0.7f ? sideways : 0, 1, 0};
    ReportProgress();
}

void WaterJetToolBehaviour::ReportProgress() {
    FidgetCleaningLevelBehaviour& level = Level();
    const float progress = level.CurrentFidget().Progress();
    // Drags that washed nothing new stop here, so listeners hear rising values and the finish
    // below is not repeated.
    if (progress <= level.Progress()) return;
    level.ChangeProgress(progress);
    if (progress < level.CompleteThreshold()) return;
    level.CurrentFidget().CleanFidget();
    Dispose();
}

Routine WaterJetToolBehaviour::Vibrate() {
    for (;;) {
        ZorbVibrationController::StartSoftHaptic();
        co_await Wait::Seconds(_setup.hapticInterval);
    }
}
