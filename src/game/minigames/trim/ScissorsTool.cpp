/*
 * Turns finger strokes into scissor movement at the physics rate. Pointer events switch the blade
 * colliders and set the starting points of a stroke; FixedUpdate then compares the pointer with
 * those points, first to turn the tool and then to move it. The two points are kept apart because
 * turning waits for a longer stroke than moving does.
 */
#include "game/minigames/trim/ScissorsTool.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "game/foundation/InputController.h"

void ScissorsTool::Awake() {
    ToggleColliders(false);
    InputController::PointerDown().Subscribe(_input, [this](Vec2 position) { OnPointerDown(position); });
    InputController::PointerUp().Subscribe(_input, [this] { ToggleColliders(false); });
}

void ScissorsTool::Dispose() {
    // Ends the pointer subscriptions, so a later press cannot switch the blades on again.
    _input.End();
    BaseTool::Dispose();
}

void ScissorsTool::SwapToPremiumTool(const Template& tool) {
    // Taken before the swap, because ToolTransform() gives the new tool afterwards. The new one
    // inherits position, rotation and active state.
    Transform& old = ToolTransform();
    const Placement inItsPlace{GetTransform(), old.Position(), old.Rotation(), old.GetObject().IsActiveSelf()};
    _tool.toolTransform = Scene::Instantiate("Scissors", tool, inItsPlace).GetTransform();
    old.GetObject().Destroy();
}

void ScissorsTool::FixedUpdate() {
    if (!InputController::IsPressed()) {
        ToolTransform().SetEulerAngles({-90, 90, 0});
        return;
    }
    RotateScissor(Input::PointerPosition());
    MoveScissorFree(Input::PointerPosition());
}

void ScissorsTool::OnPointerDown(Vec2 position) {
    if (!IsActiveAndEnabled()) return;
    // Both points start at the press, or the jump from the last release would count as a stroke.
    _lastRotationPointUpdate = _lastMousePosition = position;
    ToggleColliders(true);
}

void ScissorsTool::RotateScissor(Vec2 pointer) {
    // The old point stays until the threshold is reached, so slow movement adds up instead of
    // being lost.
    if (glm::distance(_lastRotationPointUpdate, pointer) < _setup.thresholdForRotationUpdate) return;
    // A stroke of (0.6, 0.8) aims at (-0.6, 0.8), while (0.6, -0.8) is taken as it is. The
    // direction and then the rotation are each eased by the same share.
    const Vec2 stroke = Normalized(pointer - std::exchange(_lastRotationPointUpdate, pointer));
    const float share = Time::kFixedStep * _setup.rotationSpeed;
    // The blades never point down: on a downward stroke they are drawn backwards.
    _direction = Lerp(_direction, {stroke.y > -0.3f ? -stroke.x : stroke.x, stroke.y}, share);
    const float angle = Angle(Vec3(_direction, 0), kRight);
    ToolTransform().SetRotation(Slerp(ToolTransform().Rotation(), Euler(-angle, -90, 0), share));
}

void ScissorsTool::MoveScissorFree(Vec2 pointer) {
    // Normalizing makes the step independent of finger speed: a moveSpeed of 6 puts the candidate
    // 0.06 units ahead.
    const Vec2 step = Normalized(pointer - std::exchange(_lastMousePosition, pointer)) * _setup.moveSpeed * 0.01f;
    const Vec3 candidate = ToolTransform().Position() + Vec3(step, 0);
    // A candidate with no target in front of it is dropped, which holds the scissors at the edge.
    // Passing the tool's own up makes MoveTool leave the rotation from RotateScissor alone.
    if (Physics::Raycast({candidate, kForward}, 10, _setup.targetLayer)) MoveTool(candidate, ToolTransform().Up());
}

void ScissorsTool::ToggleColliders(bool enabled) {
    for (const auto& blade : ToolTransform().GetObject().GetAllInChildren<Collider>(Search::IncludeInactive)) {
        blade->SetEnabled(enabled);
    }
}
