#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// What may differ among the copies of a mesh in one draw call, laid out as the shaders read it.
struct MeshInstance {
    std::array<Vec4, 3> toWorld;  ///< The rows of the matrix.
    Color tint;
    float blendWeight = 0;  ///< 0..1, as are the rest.
    float recolor = 0;
    float saturation = 1;
    float gold = 0;
    float gloss = 1;
    float unlit = 0;
    float receivesShadow = 1;
};
