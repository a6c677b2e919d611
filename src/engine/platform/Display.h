#pragma once

#include "engine/core/Math.h"

/// How the game asks to be shown. Whoever draws the frames reads it; screen space is not affected.
class Display {
public:
    /// Dots per inch of the logical screen.
    static constexpr float kDpi = 420;

    glm::ivec2 resolution{kScreenSize};  ///< Its share of kScreenSize is the share of the window's pixels drawn.
    int targetFrameRate = 60;
    bool vsync = true;
    bool cursorVisible = true;
};
