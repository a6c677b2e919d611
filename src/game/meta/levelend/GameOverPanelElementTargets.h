#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RectTransform;

struct GameOverPanelElementTargetValues {
    Ref<RectTransform> elementRectTransform;
    Vec2 targetPosition{0};  ///< Anchored.
    bool isEnable = false;
    bool canChangeEnable = true;  ///< Whether the preset shows or hides the element at all.
};

/// A layout preset: where some elements of a panel stand, and whether they show.
struct GameOverPanelElementTargets {
    std::vector<GameOverPanelElementTargetValues> elementTargets;

    void Execute() const;
};
