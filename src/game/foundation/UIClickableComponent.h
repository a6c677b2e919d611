#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

/// Hands taps to the IClickableComponent above it while game input is on, unless the tray is set to drag only.
class UIClickableComponent : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;
};

/// The same for the sandbox, which takes taps whatever the tray does.
class TryFidgetsUIClickableComponent : public UIClickableComponent {
protected:
    void Awake() override {}
};
