#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

enum class TutorialHandAnimation {
    Tap,
    SwipeVertical,
    SwipeHorizontal,
    CardDrag,
    RollTipDrag,
    SwipeContinuously,
    SwipeBottomToTop,
    ShortBottomToTopSwipe,
};

/// The description of a hint that a level supplies itself.
struct TutorialData {
    std::string tutorialText;
    std::vector<Vec3> tutorialSpritePositions;
    TutorialHandAnimation animation = TutorialHandAnimation::Tap;
    float textPosition = 0;
    bool hasPositionOffset = false;
};
