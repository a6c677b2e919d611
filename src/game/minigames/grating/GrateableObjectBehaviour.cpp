/*
 * Turns sideways swipes into grating. The input handlers only store whether a press counts and the
 * latest finger movement; Update consumes them once a frame, moves the toy, and derives progress
 * from its height. That one progress value drives the clip plane and the level. ActivateTool must
 * have run first, since it finds the renderer and measures the path that progress is a share of.
 */
#include "game/minigames/grating/GrateableObjectBehaviour.h"

#include "engine/visuals/MeshRenderer.h"
#include "game/foundation/InputController.h"
#include "game/minigames/grating/FidgetGratingLevelBehaviour.h"

void GrateableObjectBehaviour::Awake() {
    // A press that begins while the component is inactive stays ignored until the next press,
    // because the flag is set only here.
    InputController::Pressed().Subscribe(_input,
                                         [this](bool pressed) { _takeInput = pressed && IsActiveAndEnabled(); });
    InputController::Dragging().Subscribe(_input, [this](Vec2 /*position*/, Vec2 delta) {
        if (_takeInput) _pointerDeltaPosition = delta;
    });
}

void GrateableObjectBehaviour::ActivateTool(LevelBehaviour& level) {
    BaseTool::ActivateTool(level);
    _clipped = ToolTransform().GetObject().GetInChildren<MeshRenderer>();
    // Without a mesh the job fails at once; the empty _clipped then keeps Update and
    // SetClipProgress from doing anything.
    if (!_clipped) return Level().CompleteJob(false);

    _centerPoint = ToolTransform().Position();
    // Must follow _centerPoint, which DistanceToEndPoint reads. It must not be zero, as Update
    // divides by it.
    _totalDistanceToEndPont = DistanceToEndPoint();
    _shreddedPieceSpawner.Activate(Level().GraterTransform().Position(), Level().PlateTransform());
}

void GrateableObjectBehaviour::Dispose() {
    BaseTool::Dispose();
    _input.End();
    Level().GraterTransform().GetObject().SetActive(false);
}

void GrateableObjectBehaviour::SetClipProgress(float progress) {
    if (!_clipped) return;
    // Progress 0 puts the plane 0.69 directions before the origin, 0.5 on it and 1 as far beyond
    // it.
    const Vec3 point = _setup.clipOrigin + _setup.clipDirection * Lerp(-kPlanePointRadius, kPlanePointRadius, progress);
    _clipped->EditMaterial().clipPlane = ClipPlane{point, -Normalized(_setup.clipDirection)};
}

void GrateableObjectBehaviour::Update() {
    const SharedToolSettings& settings = _setup.sharedToolSettings;
    if (!_takeInput || !_clipped || std::abs(_pointerDeltaPosition.x) < settings.SwipeThreshold) return;
    // Dragging leaves the last delta in place when the finger rests, so an unchanged delta is
    // taken as already used and grates nothing.
    if (std::exchange(_lastPointerDeltaPosition, _pointerDeltaPosition) == _pointerDeltaPosition) return;

    // Starting at y 3 over a grater at y 2, the end is y 1 and the path 2; at y 2.5 the rest is
    // 1.5, so progress is 0.25.
    const float progress = (_totalDistanceToEndPont - DistanceToEndPoint()) / _totalDistanceToEndPont;
    const float swipe = Normalized(_pointerDeltaPosition).x;
    Vec3 target = ToolTransform().Position() + swipe * ToolTransform().Forward();
    // Both directions of a swipe lower the toy; only the motion along its forward axis changes
    // sign.
    target.y -= std::abs(swipe) * settings.YMovementSpeedModifier;
    target.x = glm::clamp(target.x, _centerPoint.x - settings.MovementRadius, _centerPoint.x + settings.MovementRadius);
    MoveTool(target, kUp);

    SetClipProgress(progress);
    Level().UpdateProgress(progress);
    _shreddedPieceSpawner.TrySpawnPiece();
    Grated.Raise();
}

FidgetGratingLevelBehaviour& GrateableObjectBehaviour::Level() const {
    return *_levelBehaviour.As<FidgetGratingLevelBehaviour>();
}

float GrateableObjectBehaviour::DistanceToEndPoint() const {
    // The toy ends as far below the grater as it began above it.
    const float endY = 2 * Level().GraterTransform().Position().y - _centerPoint.y;
    return std::abs(ToolTransform().Position().y - endY);
}
