#pragma once

#include "engine/scene/Component.h"

class GameObject;

/// The table's intro: sends the camera to the table, and lets trading begin.
class TableFallBehaviour : public Component {
public:
    struct Setup {
        Ref<GameObject> introCamera;
        Ref<GameObject> tableCamera;
    };

    explicit TableFallBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// Once a level, in its first active frame.
    static Event<>& Completed();

private:
    void Start() override;

    Setup _setup;
};
