#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/UiComponent.h"

class Text;

/// Room left free inside a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Arranges its object's active children. It looks at them late in every frame, but moves them only when their
/// order or a size has changed, so a child may be dragged or tweened in between.
class LayoutGroup : public UiComponent {
public:
    /// Arranges now, for code that measures in the frame in which it changed the children.
    void Rebuild();

protected:
    struct Item {
        Ref<RectTransform> rect;
        LayoutGroup* layout = nullptr;
        const Text* text = nullptr;
        Vec2 size{0};
    };

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

    virtual Vec2 Measure(const Item& item) const = 0;
    virtual void Arrange(std::span<const Item> items) = 0;

    /// Anchors a child with the top-left corner of its room that far right of and below the group's.
    static void Put(const Item& item, Vec2 fromTopLeft, Vec2 size);

private:
    std::vector<Item> FindItems() const;

    std::vector<Item> _items;
    std::optional<uint64_t> _treeRevision;  ///< At which `_items` were found.
    Vec2 _arrangedSize{-1};
};
