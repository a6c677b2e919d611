#pragma once

#include "engine/ui/EventTrigger.h"

class IDraggable;

/// A picture that follows the finger from a press to its release, and reports that to the IDraggable above it.
/// It rests on its parent's pivot, and is off while the tray is set to tap only.
class UIDragableComponent : public EventTrigger {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// With whether the picture is now being dragged.
    Event<bool> DraggingChanged;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { ReturnToRest(); }

    IDraggable& Draggable() const;
    void ReturnToRest();

    bool _dragging = false;
};
