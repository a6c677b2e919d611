#pragma once

#include "engine/scene/Component.h"

class Canvas;
class CanvasGroup;
class UIDragableComponent;

/// Lifts a dragged picture above the other cards, and fades it as it leaves the tray, where the real toy takes over.
class CardLift : public Component {
public:
    struct Setup {
        Ref<UIDragableComponent> drag;
        Ref<CanvasGroup> group;
    };

    explicit CardLift(Setup setup) : _setup(std::move(setup)) {}

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDraggingChanged(bool dragging);

    Setup _setup;
    Ref<Canvas> _canvas;  ///< While lifted.
};
