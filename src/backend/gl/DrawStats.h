#pragma once

#include <cstddef>

/// What a frame, or one pass of it, asked of the graphics driver.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    /// Counts one draw call.
    void Count(std::size_t trianglesDrawn) {
        ++drawCalls;
        triangles += static_cast<int>(trianglesDrawn);
    }
};
