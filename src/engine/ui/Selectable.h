#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiComponent.h"

/// What buttons, toggles, sliders and text inputs share. One that is not interactable still blocks the pointer.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Its own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own switch and those of the groups around it.
    bool AcceptsInput() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<bool> PressedChanged;
    Event<bool> InteractableChanged;

protected:
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
    bool _pressed = false;
};
