#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

class BoxCollider;
class LevelBehaviour;

/// Base of the things that a finger drags in a mini-game. The component stays active; its tool object comes and goes.
class BaseTool : public Component {
public:
    struct Setup {
        Ref<Transform> toolTransform;
        float toolFollowSpeed = 10;  ///< 50 covers the whole way at each move.
    };

    /// Pixels by which a tool sits above the finger, so that it can be seen.
    static constexpr Vec2 kFingerOffset{0, 200};

    virtual void ActivateTool(LevelBehaviour& level);
    virtual void Dispose();

    /// Each takes one smoothed step towards the pose.
    void MoveTool(Vec3 position, Vec3 up);
    virtual void MoveTool(Vec3 position, Quat rotation);

    Transform& ToolTransform() const { return *_tool.toolTransform; }

    Event<BaseTool&> Started;
    Event<BaseTool&> Completed;

protected:
    explicit BaseTool(Setup setup) : _tool(std::move(setup)) {}

    /// Through the camera.
    static std::optional<RaycastHit> Raycast(Vec2 screenPoint, float distance, LayerMask mask = kAllLayers);
    static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint, float distance, LayerMask mask = kAllLayers);
    /// Along the collider's own down.
    static std::vector<RaycastHit> BoxCastDown(const BoxCollider& box, float distance);

    Setup _tool;
    Ref<LevelBehaviour> _levelBehaviour;
    bool _takeInput = false;

private:
    float FollowShare() const;
};
