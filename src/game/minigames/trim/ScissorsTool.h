#pragma once

#include "engine/core/Scope.h"
#include "game/minigames/burn/IPremiumTool.h"
#include "game/minigames/tools/BaseTool.h"

/// Scissors that step in the direction the finger moves, turn along the stroke, and cut while the finger is down.
/// The blades point along the tool object's z, and their colliders are below it.
class ScissorsTool : public BaseTool, public IPremiumTool {
public:
    struct Setup {
        BaseTool::Setup tool;
        float rotationSpeed = 12;
        float moveSpeed = 6;                    ///< Hundredths of a unit for each physics step.
        float thresholdForRotationUpdate = 12;  ///< Pixels.
        LayerMask targetLayer = 0;              ///< The scissors stay in front of this.
    };

    explicit ScissorsTool(Setup setup) : BaseTool(setup.tool), _setup(std::move(setup)) {}

    void Dispose() override;
    void SwapToPremiumTool(const Template& tool) override;

private:
    void Awake() override;
    void OnDisable() override { ToggleColliders(false); }
    void FixedUpdate() override;

    void OnPointerDown(Vec2 position);
    void RotateScissor(Vec2 pointer);
    void MoveScissorFree(Vec2 pointer);
    void ToggleColliders(bool enabled);

    Setup _setup;
    Scope _input;
    Vec2 _direction{0, 1};
    Vec2 _lastRotationPointUpdate{0};
    Vec2 _lastMousePosition{0};
};
