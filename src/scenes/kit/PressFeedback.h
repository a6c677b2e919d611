#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class Selectable;

/// Squashes its object while a control is pressed, and greys it while the control is not interactable.
class PressFeedback : public Component {
public:
    struct Setup {
        Ref<Selectable> control;
        Ref<CanvasGroup> group;  ///< Optional: what turns grey.
    };

    explicit PressFeedback(Setup setup) : _setup(setup) {}

protected:
    void OnAttached() override;

private:
    void Squash(bool pressed);

    Setup _setup;
};
