#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"

/// Where a rectangle sits in its parent's. Anchors and pivot are shares: (0, 0) bottom-left, (1, 1) top-right.
struct Anchoring {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};  ///< Of the pivot, from the anchors.
    Vec2 size{0};      ///< Beyond what the anchors span.
};

inline constexpr Anchoring kFillParent{.anchorMin = {0, 0}, .anchorMax = {1, 1}};

/// Gives an interface object its rectangle. The position lives in the object's Transform alone, so either may be
/// moved or tweened, and the Transform's world position is the pivot's place on the logical screen.
class RectTransform : public Component {
public:
    using Setup = Anchoring;

    /// A new child with a rectangle. Where no object above it has one, it is anchored in the screen.
    static RectTransform& Create(GameObject& parent, std::string name, const Anchoring& anchoring);

    explicit RectTransform(const Anchoring& anchoring = {}) : _anchoring(anchoring) {}

    /// Moves to another parent with the same anchored position; Transform::SetParent knows nothing of anchors.
    void SetParent(Transform& parent);
    void SetAnchoring(const Anchoring& anchoring);
    Anchoring GetAnchoring() const;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _anchoring.size; }
    void SetSizeDelta(Vec2 size);
    Vec2 Pivot() const { return _anchoring.pivot; }

    /// The bottom-left corner from the lower anchor, and the top-right one from the upper.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }

    Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// Around the pivot, before scale and rotation.
    Rect LocalRect() const;
    /// The bounds on the screen.
    Rect WorldRect() const;
    /// Not finite while the object is scaled to nothing.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

protected:
    void OnAttached() override { SetAnchoredPosition(_anchoring.position); }

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    Vec2 SizeIn(const Rect& parentRect) const;
    Rect AroundPivot(Vec2 size) const;
    void SetOffsets(Vec2 min, Vec2 max);
    void CarryChildren(const Rect& before, const Rect& after);

    Anchoring _anchoring;  ///< Its `position` is not kept up to date.
};
