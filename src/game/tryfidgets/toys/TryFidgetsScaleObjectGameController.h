#pragma once

#include <string>

#include "engine/core/Scope.h"
#include "engine/scene/Layer.h"
#include "engine/tween/Tween.h"
#include "game/tryfidgets/toys/BaseTryFidgetsGameController.h"

class ScaleableObjectBehaviour;

/// Swells a squishy for as long as a finger is on it.
class TryFidgetsScaleObjectGameController : public BaseTryFidgetsGameController {
public:
    struct Setup {
        LayerMask fidgetLayer;
        float targetScale = 1;  ///< Times its scale at rest.
    };

    /// In the world, whatever the spawn point's.
    static constexpr float kToyX = -0.38f;

    explicit TryFidgetsScaleObjectGameController(Setup setup) : _setup(setup) {}

    /// With the reward bar's share for a moment of holding.
    static Event<float>& Scaled();

    void Initialize() override;
    void CreateFidget(const BaseObjectData& item, Vec3 spawnPosition) override;
    void Dispose() override;
    void DestroyFidget() override;

private:
    void Update() override;

    void OnPointerDown(Vec2 position);
    void OnDragging(Vec2 position, Vec2 delta);
    void OnClaimPopupOpened(bool open);
    bool IsPointerOverFidget(Vec2 position) const;
    void StartScaling();
    void StopScaling();
    void SetScale(Vec3 target);
    void WakeSensor();
    Routine ScaleCountCoroutine();

    Setup _setup;
    Ref<ScaleableObjectBehaviour> _scaleBehaviour;
    Scope _listening;
    Tween _scaleTweener;
    RoutineHandle _scaleRoutine;
    Vec3 _defaultScale{1};
    bool _isScaled = false;
    bool _canScale = true;
};
