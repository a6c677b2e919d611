#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Graphic;
class Text;

/// The in-game panel's bar for how much of a board is popped. It hides when the panel closes.
class PopItProgress : public Component {
public:
    struct Setup {
        Ref<Graphic> fill;
        Ref<GameObject> bar;  ///< A child, which holds all that is seen.
        Ref<Text> percentage;
    };

    explicit PopItProgress(Setup setup) : _setup(std::move(setup)) {}

    /// Empties the bar either way.
    void ToggleProgress(bool shown);
    /// From 0 to 1.
    void UpdateProgress(float progress);
    void ResetProgressElement();

private:
    void OnDisable() override { ToggleProgress(false); }

    Setup _setup;
    Tween _fillTween;
};
