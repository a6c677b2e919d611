#pragma once

#include "engine/core/Scope.h"
#include "game/minigames/tools/BaseTool.h"

class FidgetCleaningLevelBehaviour;
class ParticleSystem;

/// The nozzle: it follows the finger over an unseen surface, and sprays while the finger is down.
class WaterJetToolBehaviour : public BaseTool {
public:
    struct Setup {
        BaseTool::Setup tool;
        Ref<ParticleSystem> waterJetParticle;
        float paintRadius = 0.3f;
        LayerMask movementLayer = 0;
        LayerMask propLayer = 0;
        float toolOffset = 0;  ///< From the surface, along its normal.
        Vec3 defaultToolPoint{0};
        float hapticInterval = 0.2f;  ///< Seconds.
    };

    explicit WaterJetToolBehaviour(Setup setup) : BaseTool(setup.tool), _setup(std::move(setup)) {}

    void ActivateTool(LevelBehaviour& level) override;
    void Dispose() override;
    bool IsCleaning() const { return _isCleaning; }

private:
    void Update() override;
    void OnDisable() override { OnPressed(false); }

    FidgetCleaningLevelBehaviour& Level() const;
    void OnPressed(bool pressed);
    void OnDragging(Vec2 position, Vec2 delta);
    void ReportProgress();
    Routine Vibrate();

    Setup _setup;
    Scope _input;
    RoutineHandle _haptics;
    Vec3 _newPosition{0};
    Vec3 _direction = kUp;
    bool _isCleaning = false;
    bool _isHit = false;
};
