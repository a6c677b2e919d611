#pragma once

#include "engine/core/Scope.h"
#include "game/data/SharedToolSettings.h"
#include "game/effects/ShreddedPieceSpawner.h"
#include "game/minigames/tools/BaseTool.h"

class FidgetGratingLevelBehaviour;
class MeshRenderer;

/// The toy on the grater. Sideways swipes rub it to and fro along its z and down, and a clip plane eats what sinks.
class GrateableObjectBehaviour : public BaseTool {
public:
    struct Setup {
        BaseTool::Setup tool;
        SharedToolSettings sharedToolSettings;
        ShreddedPieceSpawner::Setup shreds;
        /// In the mesh's space, the plane goes from `clipOrigin` less kPlanePointRadius of this to as far beyond.
        Vec3 clipDirection = kUp;
        Vec3 clipOrigin{0};
    };

    static constexpr float kPlanePointRadius = 0.69f;

    explicit GrateableObjectBehaviour(Setup setup)
        : BaseTool(setup.tool), _setup(std::move(setup)), _shreddedPieceSpawner(_setup.shreds) {}

    void ActivateTool(LevelBehaviour& level) override;
    void Dispose() override;
    void SetClipProgress(float progress);

    /// A swipe has taken a little more off.
    Event<> Grated;

private:
    void Awake() override;
    void Update() override;
    FidgetGratingLevelBehaviour& Level() const;
    float DistanceToEndPoint() const;

    Setup _setup;
    ShreddedPieceSpawner _shreddedPieceSpawner;
    Scope _input;
    Ref<MeshRenderer> _clipped;
    Vec2 _pointerDeltaPosition{0};
    Vec2 _lastPointerDeltaPosition{0};
    Vec3 _centerPoint{0};
    float _totalDistanceToEndPont = 1;
};
