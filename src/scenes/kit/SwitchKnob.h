#pragma once

#include "engine/ui/UiComponent.h"

class Graphic;
class Toggle;

/// Slides to the side of its toggle's track that shows the state, however the state was set.
class SwitchKnob : public UiComponent {
public:
    struct Setup {
        Ref<Toggle> toggle;
        Ref<Graphic> lit;  ///< Fades in as the knob goes on.
    };

    explicit SwitchKnob(Setup setup) : _setup(setup) {}

protected:
    void OnEnable() override { _settled = false; }
    void LateUpdate() override;

private:
    Setup _setup;
    float _travel = 0;      ///< 0 off, 1 on.
    bool _settled = false;  ///< A switch that has just appeared shows its state at once.
};
