#pragma once

#include "engine/visuals/Animator.h"

/// For an animator state's `onEnter`: clears the choice of a random animation, so that it plays only once.
struct CyclingAnimationBehaviour {
    static constexpr char kRandomValue[] = "RandomValue";

    void operator()(Animator& animator) const { animator.SetInteger(kRandomValue, -1); }
};
