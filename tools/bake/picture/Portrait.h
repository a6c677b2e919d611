#pragma once

#include "bake/picture/Picture.h"
#include "engine/assets/Model.h"

class RecipeNode;

struct PortraitPose {
    int size = 256;       ///< Pixels, each way.
    float turn = 20.0f;   ///< Degrees by which the toy looks to the viewer's left.
    float pitch = 16.0f;  ///< Degrees by which the camera looks down.
};

/// Draws a mesh as the game would light it, filling a square with a clear background. It needs no graphics driver.
class Portrait {
public:
    /// From the "icon" of a model recipe.
    static PortraitPose ReadPose(const RecipeNode& recipe);
    /// A playable board's full mesh with its bubbles put back.
    static Mesh WithBubbles(const Model& board);

    static Picture Paint(const Mesh& mesh, const PortraitPose& pose);
};
