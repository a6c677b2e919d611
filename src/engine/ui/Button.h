#pragma once

#include "engine/ui/Selectable.h"

/// Reports a tap on any ray cast target on or below its object.
class Button : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (AcceptsInput()) Clicked.Raise();
    }

    Event<> Clicked;
};
