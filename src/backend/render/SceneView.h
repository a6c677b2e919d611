#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

class Camera;
class MeshRenderer;

/// What a camera sees of the scene's meshes in this frame.
struct SceneView {
    struct Item {
        const MeshRenderer* renderer = nullptr;
        Bounds bounds;
        float distance = 0;  ///< From the eye to the centre of the bounds.
        float pixels = 0;    ///< About how large it shows, from corner to corner.
        bool inSight = false;
    };

    SceneView(const Camera& camera, int heightInPixels);

    bool Shows(Layer layer) const { return cullingMask & MaskOf(layer); }

    Mat4 cameraToWorld;
    Mat4 worldToClip;
    Vec3 eye;
    LayerMask cullingMask;
    std::vector<Item> items;  ///< Nearest first. Those out of sight may still throw a shadow into it.
};
