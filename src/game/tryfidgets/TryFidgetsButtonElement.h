#pragma once

#include "engine/scene/Component.h"

class TryFidgetsContainerController;

/// The ways into and out of the sandbox. The level waits, hidden, and is handed back as it was left.
class TryFidgetsButtonElement : public Component {
public:
    explicit TryFidgetsButtonElement(Ref<TryFidgetsContainerController> container)
        : _tryFidgetsContainerController(std::move(container)) {}

    void OnViewChangeRequested();
    void OnViewResetChangeRequested();

private:
    void Enter();
    void Leave();
    void Uncover();

    Ref<TryFidgetsContainerController> _tryFidgetsContainerController;
};
