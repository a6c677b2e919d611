/*
 * Shows and hides the dragged tool's object and eases it towards a pose, covering a share of the
 * remaining way at each call. Activation and disposal raise their events after the object has been
 * switched, so a listener finds the tool in its new state. The casts begin at a screen point seen
 * through the main camera, or at a box collider.
 */
#include "game/minigames/tools/BaseTool.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/visuals/Camera.h"
#include "game/flow/LevelBehaviour.h"

void BaseTool::ActivateTool(LevelBehaviour& level) {
    _levelBehaviour = level;
    ToolTransform().GetObject().SetActive(true);
    Started.Raise(*this);
}

void BaseTool::Dispose() {
    _takeInput = false;
    ToolTransform().GetObject().SetActive(false);
    Completed.Raise(*this);
}

void BaseTool::MoveTool(Vec3 position, Vec3 up) {
    if (!_tool.toolTransform) return;
    Transform& tool = ToolTransform();
    tool.SetPosition(Lerp(tool.Position(), position, FollowShare()));
    // The rotation is built afresh from world up, so a twist about the tool's own up is lost. When
    // up already matches, this is skipped and the twist stays.
    if (glm::distance(tool.Up(), up) > 1e-5f) tool.SetRotation(FromToRotation(kUp, Lerp(tool.Up(), up, FollowShare())));
}

void BaseTool::MoveTool(Vec3 position, Quat rotation) {
    if (!_tool.toolTransform) return;
    Transform& tool = ToolTransform();
    tool.SetPosition(Lerp(tool.Position(), position, FollowShare()));
    tool.SetRotation(Slerp(tool.Rotation(), rotation, FollowShare()));
}

std::optional<RaycastHit> BaseTool::Raycast(Vec2 screenPoint, float distance, LayerMask mask) {
    return Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint), distance, mask);
}

std::vector<RaycastHit> BaseTool::RaycastAll(Vec2 screenPoint, float distance, LayerMask mask) {
    return Physics::RaycastAll(Camera::Main()->ScreenPointToRay(screenPoint), distance, mask);
}

std::vector<RaycastHit> BaseTool::BoxCastDown(const BoxCollider& box, float distance) {
    return Physics::BoxCastAll(box.WorldBounds(), -box.GetTransform().Up(), distance);
}

// With a step of 0.02, a speed of 10 gives 0.2: a gap of 1 shrinks to 0.8, then to 0.64.
float BaseTool::FollowShare() const {
    return Time::kFixedStep * _tool.toolFollowSpeed;
}
