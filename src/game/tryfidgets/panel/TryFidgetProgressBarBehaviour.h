#pragma once

#include "engine/core/Scope.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Graphic;
class Text;

/// The reward bar: it fills as the player fiddles, opens the claim popup when full, and starts again once claimed.
class TryFidgetProgressBarBehaviour : public Component {
public:
    struct Setup {
        Ref<Graphic> progressBar;
        Ref<Text> percentText;
    };

    explicit TryFidgetProgressBarBehaviour(Setup setup) : _setup(std::move(setup)) {}

    static Event<>& FigdetProgressFull();

    Graphic& ProgressBar() const { return *_setup.progressBar; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ResetFill();
    void FillProgressBar(float share);
    void CheckFillAmount();
    void StopFilling();
    void ShowPercent();

    Setup _setup;
    Scope _filling;
    Tween _progressTween;
    float _fillAmount = 0;  ///< The sum of the shares, which may pass 1.
};
