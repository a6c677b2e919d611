#pragma once

#include "engine/scene/Component.h"

/// Fades, greys or switches off everything on and below its object at once.
class CanvasGroup : public Component {
public:
    struct Setup {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool grey = false;
    };

    CanvasGroup() = default;
    explicit CanvasGroup(Setup setup) : _setup(setup) {}

    float Alpha() const { return _setup.alpha; }
    void SetAlpha(float alpha) { _setup.alpha = alpha; }
    bool IsInteractable() const { return _setup.interactable; }
    void SetInteractable(bool interactable) { _setup.interactable = interactable; }
    bool BlocksRaycasts() const { return _setup.blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _setup.blocksRaycasts = blocks; }
    bool IsGrey() const { return _setup.grey; }
    void SetGrey(bool grey) { _setup.grey = grey; }

private:
    Setup _setup;
};
