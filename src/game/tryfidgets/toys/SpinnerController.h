#pragma once

#include "game/tryfidgets/toys/BaseTryFidgetsGameController.h"

class SpinnerBehaviour;

/// Flicks a spinner with a drag and stops it with a press. Its toys lie where the controller is.
class SpinnerController : public BaseTryFidgetsGameController {
public:
    struct Setup {
        float spinSpeedMultipier = 1;  ///< Speed for each pixel of a drag's step.
    };

    explicit SpinnerController(Setup setup) : _setup(setup) {}

    void Initialize() override;
    void CreateFidget(const BaseObjectData& item, Vec3 spawnPosition) override;
    void Dispose() override;
    void DestroyFidget() override;

private:
    void OnDrag(Vec2 position, Vec2 delta);
    void OnPointerDown();
    Routine InterstitialRoutine();

    Setup _setup;
    Ref<SpinnerBehaviour> _spinner;
    RoutineHandle _interstitialRoutine;
};
