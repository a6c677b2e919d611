#pragma once

#include <vector>

#include "engine/scene/Scene.h"

/// Whole-family operations on transforms.
struct TransformExtensions {
    /// A copy, so it is safe to change the tree while walking it.
    static std::vector<Ref<Transform>> GetChildren(const Transform& parent);
    /// They stay where they are in the world.
    static void AddChildren(Transform& parent, const std::vector<Ref<Transform>>& newChildren);
    /// At the end of the frame.
    static void RemoveAllChildren(Transform& parent);
    /// At once.
    static void DestroyChildren(Transform& parent);
    /// Sets the scale in the world, as if no ancestor were turned.
    static void SetLossyScale(Transform& transform, Vec3 scale);

    // Each moves the parent and leaves its children in place. The last two need a collider on every child.
    static void PutParentToChildrenOrigin(Transform& parent);
    static void PutParentToChildrenBottom(Transform& parent);
    /// On each axis, -1 is the children's lowest side, 0 their average and 1 their highest side.
    static void PutParentToChildrenVolumePoint(Transform& parent, Vec3 alignmentPoint);
};

struct ParentExtensions {
    /// Fills a box with a grid of instances, each scaled to its cell; z varies fastest.
    static std::vector<Ref<GameObject>> FillWithObject(Vec3 area, const Template& build, Vec3 center,
                                                       glm::ivec3 edgeObjectCount, Ref<Transform> parent = {});
};
