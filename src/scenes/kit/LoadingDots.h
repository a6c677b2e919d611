#pragma once

#include "engine/scene/Component.h"

/// A row of rainbow beads through which a wave runs, also while the game stands still.
class LoadingDots : public Component {
private:
    void Awake() override;
    void Update() override;
};
