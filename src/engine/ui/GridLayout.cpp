#include "engine/ui/GridLayout.h"

void GridLayout::Arrange(std::span<const Item> items) {
    const int count = static_cast<int>(items.size());
    const int columns = std::max(_setup.columns, 1);
    const int rows = (count + columns - 1) / columns;
    const Padding& padding = _setup.padding;
    const Vec2 pitch = _setup.cellSize + _setup.spacing;
    const Vec2 extent = glm::max(pitch * Vec2(columns, rows) - _setup.spacing, 0.0f);

    RectTransform& rect = GetRectTransform();
    if (_setup.fitContent) rect.SetSize({rect.Width(), extent.y + padding.top + padding.bottom});

    const Vec2 origin{(rect.Width() + padding.left - padding.right - extent.x) / 2, padding.top};
    for (int i = 0; i < count; ++i) Put(items[i], origin + pitch * Vec2(i % columns, i / columns), _setup.cellSize);
}
