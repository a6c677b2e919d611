/*
 * Handles a transform together with its children: lists, adopts and destroys them, or moves the
 * parent while they keep their places. The placement methods each work out a point from the
 * children, then share one helper for the move. FillWithObject lays out a grid of instances and
 * sizes them through SetLossyScale.
 */
#include "game/foundation/TransformExtensions.h"

#include "engine/physics/Collider.h"
#include "game/foundation/VectorExtensions.h"

namespace {

Vec3 AverageChildPosition(const Transform& parent) {
    return VectorExtensions::MidPoint(parent.Children(), &Transform::Position);
}

// Needs at least one child, as the box starts from the first child's bounds and grows from there.
Bounds ChildrenBounds(const Transform& parent) {
    Bounds bounds = parent.Child(0).GetObject().Get<Collider>()->WorldBounds();
    for (const Transform* child : parent.Children()) bounds.Include(child->GetObject().Get<Collider>()->WorldBounds());
    return bounds;
}

void MoveWithoutChildren(Transform& parent, Vec3 position) {
    const Vec3 shift = position - parent.Position();
    // Each child is pushed back by the shift that the parent's own move then adds again.
    for (Transform* child : parent.Children()) child->SetPosition(child->Position() - shift);
    parent.SetPosition(position);
}

}  // namespace

std::vector<Ref<Transform>> TransformExtensions::GetChildren(const Transform& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

void TransformExtensions::AddChildren(Transform& parent, const std::vector<Ref<Transform>>& newChildren) {
    for (const Ref<Transform>& child : newChildren) child->SetParent(parent);
}

void TransformExtensions::RemoveAllChildren(Transform& parent) {
    for (const Transform* child : parent.Children()) child->GetObject().Destroy();
}

void TransformExtensions::DestroyChildren(Transform& parent) {
    // Destroying at once changes the tree, so the loop walks a copy and skips references that have
    // become empty by their turn.
    for (const Ref<Transform>& child : GetChildren(parent)) {
        if (child) child->GetObject().DestroyImmediate();
    }
}

void TransformExtensions::SetLossyScale(Transform& transform, Vec3 scale) {
    // Divides out the scale of each ancestor: a world scale of 6 under scales of 2 and 3 needs a
    // local scale of 1. No ancestor may have a zero on an axis.
    for (Ref<Transform> above = transform.Parent(); above; above = above->Parent()) scale /= above->LocalScale();
    transform.SetLocalScale(scale);
}

void TransformExtensions::PutParentToChildrenOrigin(Transform& parent) {
    MoveWithoutChildren(parent, AverageChildPosition(parent));
}

void TransformExtensions::PutParentToChildrenBottom(Transform& parent) {
    // Minus up picks the lowest side on the vertical axis and the average on the other two.
    PutParentToChildrenVolumePoint(parent, -kUp);
}

void TransformExtensions::PutParentToChildrenVolumePoint(Transform& parent, Vec3 alignmentPoint) {
    const Bounds bounds = ChildrenBounds(parent);
    Vec3 point = AverageChildPosition(parent);
    for (int axis = 0; axis < 3; ++axis) {
        const float share = alignmentPoint[axis];
        // With an average of 2 and sides at 0 and 6, a share of 0.5 gives 4 and a share of -0.5
        // gives 1.
        point[axis] += share * (share > 0 ? bounds.max[axis] - point[axis] : point[axis] - bounds.min[axis]);
    }
    MoveWithoutChildren(parent, point);
}

std::vector<Ref<GameObject>> ParentExtensions::FillWithObject(Vec3 area, const Template& build, Vec3 center,
                                                              glm::ivec3 edgeObjectCount, Ref<Transform> parent) {
    const Vec3 cell = area / Vec3(edgeObjectCount);
    // The middle of the first cell: a width of 10 around 0 in 5 cells starts at -5 + 1 = -4.
    const Vec3 first = center - area / 2.0f + cell / 2.0f;
    std::vector<Ref<GameObject>> instances;
    for (int x = 0; x < edgeObjectCount.x; ++x) {
        for (int y = 0; y < edgeObjectCount.y; ++y) {
            for (int z = 0; z < edgeObjectCount.z; ++z) {
                const Placement placement{.parent = parent, .position = first + cell * Vec3(x, y, z)};
                GameObject& instance = Scene::Instantiate("Cell", build, placement);
                // The instance must already have its parent, since the local scale depends on the
                // ancestors.
                TransformExtensions::SetLossyScale(instance.GetTransform(), cell);
                instances.emplace_back(instance);
            }
        }
    }
    return instances;
}
