/*
 * Works out an object's rectangle from its anchors, its size and the rectangle above, on demand
 * and without a cache. The pivot's place is kept in the Transform and read back as an anchored
 * position, so the one stored beside the anchors goes stale. A change of parent, anchors or size
 * takes the local rectangle before and after, and CarryChildren passes the difference down the
 * tree.
 */
#include "engine/ui/RectTransform.h"

RectTransform& RectTransform::Create(GameObject& parent, std::string name, const Anchoring& anchoring) {
    return parent.AddChild(std::move(name)).Add<RectTransform>(anchoring);
}

// Position and rectangle are read before the parent changes, since both are computed from the
// parent's rectangle.
void RectTransform::SetParent(Transform& parent) {
    const Vec2 position = AnchoredPosition();
    const Rect before = LocalRect();
    GetTransform().SetParent(parent, Keep::LocalPose);
    SetAnchoredPosition(position);
    CarryChildren(before, LocalRect());
}

void RectTransform::SetAnchoring(const Anchoring& anchoring) {
    const Rect before = LocalRect();
    _anchoring = anchoring;
    SetAnchoredPosition(anchoring.position);
    CarryChildren(before, LocalRect());
}

Anchoring RectTransform::GetAnchoring() const {
    Anchoring anchoring = _anchoring;
    anchoring.position = AnchoredPosition();
    return anchoring;
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(GetTransform().LocalPosition()) - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetTransform().SetLocalPosition(Vec3(AnchorPoint(ParentRect()) + position, 0));
}

void RectTransform::SetSizeDelta(Vec2 size) {
    const Rect before = LocalRect();
    _anchoring.size = size;
    CarryChildren(before, LocalRect());
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Vec2 RectTransform::Size() const {
    return _anchoring.anchorMin == _anchoring.anchorMax ? _anchoring.size : SizeIn(ParentRect());
}

void RectTransform::SetSize(Vec2 size) {
    // Size less its delta is what the anchors span. With a span of 400 and a delta of -20 the size
    // is 380; asking for 300 stores -100.
    SetSizeDelta(size - (Size() - SizeDelta()));
}

Rect RectTransform::LocalRect() const {
    return AroundPivot(Size());
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Bounds world = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(GetTransform().LocalToWorld());
    return {world.min, world.max};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Mat4& toScreen = GetTransform().LocalToWorld();
    return glm::inverse(glm::mat2(toScreen)) * (screenPoint - Vec2(toScreen[3]));
}

Rect RectTransform::ParentRect() const {
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<RectTransform> above = parent ? parent->GetObject().GetInParents<RectTransform>() : nullptr;
    if (!above) return {Vec2(0), kScreenSize};
    // A plain object inside the interface is a point.
    return parent == &above->GetTransform() ? above->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot picks a point between the anchors: with anchors 0.25 and 0.75, a pivot of 0.5 and
    // a parent from 0 to 400, it is 200.
    return parentRect.min + parentRect.Size() * glm::mix(_anchoring.anchorMin, _anchoring.anchorMax, Pivot());
}

Vec2 RectTransform::SizeIn(const Rect& parentRect) const {
    return parentRect.Size() * (_anchoring.anchorMax - _anchoring.anchorMin) + _anchoring.size;
}

Rect RectTransform::AroundPivot(Vec2 size) const {
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

// Shifts each child by as much as its anchor point moved, which keeps its anchored position. The
// child's own old rectangle must be derived from `before`, because the tree already holds the new
// state. Below a child of fixed size the recursion ends at the equality test.
void RectTransform::CarryChildren(const Rect& before, const Rect& after) {
    if (before == after) return;
    for (Transform* transform : GetTransform().Children()) {
        const Ref<RectTransform> child = transform->GetObject().Get<RectTransform>();
        if (!child) continue;
        const Vec2 shift = child->AnchorPoint(after) - child->AnchorPoint(before);
        transform->SetLocalPosition(transform->LocalPosition() + Vec3(shift, 0));
        child->CarryChildren(child->AroundPivot(child->SizeIn(before)), child->AroundPivot(child->SizeIn(after)));
    }
}
