#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

/// Where a widget goes: its centre's offset from a point of the parent (x right, y up), and its size.
/// `Place::Top({0, -200}, {600, 120})` is centred, 200 below the parent's top edge.
struct Place {
    static Anchoring At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, Vec2(0.5f), offset, size}; }

    static Anchoring Center(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
    static Anchoring Top(Vec2 offset, Vec2 size) { return At({0.5f, 1}, offset, size); }
    static Anchoring Bottom(Vec2 offset, Vec2 size) { return At({0.5f, 0}, offset, size); }
    static Anchoring Left(Vec2 offset, Vec2 size) { return At({0, 0.5f}, offset, size); }
    static Anchoring Right(Vec2 offset, Vec2 size) { return At({1, 0.5f}, offset, size); }
    static Anchoring TopLeft(Vec2 offset, Vec2 size) { return At({0, 1}, offset, size); }
    static Anchoring TopRight(Vec2 offset, Vec2 size) { return At({1, 1}, offset, size); }
    static Anchoring BottomLeft(Vec2 offset, Vec2 size) { return At({0, 0}, offset, size); }
    static Anchoring BottomRight(Vec2 offset, Vec2 size) { return At({1, 0}, offset, size); }

    /// In the middle, or wherever a layout puts it.
    static Anchoring Sized(Vec2 size) { return Center({0, 0}, size); }

    /// The whole parent, less a margin.
    static Anchoring Fill(float margin = 0) { return Inside({margin, margin, margin, margin}); }
    static Anchoring Inside(const Padding& margins) {
        const Vec2 min{margins.left, margins.bottom};
        const Vec2 max{margins.right, margins.top};
        return {Vec2(0), Vec2(1), Vec2(0.5f), (min - max) / 2.0f, -min - max};
    }

    /// As wide as the parent, along its top or bottom edge.
    static Anchoring TopBar(float height) { return {{0, 1}, {1, 1}, Vec2(0.5f), {0, -height / 2}, {0, height}}; }
    static Anchoring BottomBar(float height) { return {{0, 0}, {1, 0}, Vec2(0.5f), {0, height / 2}, {0, height}}; }
};

/// The object that a widget is built under, given as itself or as any of its components.
class UiParent {
public:
    UiParent(GameObject& object) : _object(object) {}
    UiParent(const Component& component) : _object(component.GetObject()) {}
    template <class T>
    UiParent(const Ref<T>& ref) : UiParent(*ref) {}

    /// A new child with a rectangle and nothing else.
    GameObject& Add(std::string name, const Anchoring& place) const {
        return RectTransform::Create(_object, std::move(name), place).GetObject();
    }

private:
    GameObject& _object;
};
