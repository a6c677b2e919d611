#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

/// Takes every pointer event of its object, so that none reaches the objects above, and raises it.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { PointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { PointerClicked.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { DragBegan.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Raise(event); }

    Event<const PointerEvent&> PointerDown;
    Event<const PointerEvent&> PointerUp;
    Event<const PointerEvent&> PointerClicked;
    Event<const PointerEvent&> DragBegan;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> DragEnded;
};
