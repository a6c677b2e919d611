#include "engine/ui/LinearLayout.h"

#include "engine/ui/Text.h"

Vec2 LinearLayout::Measure(const Item& item) const {
    const Vec2 size = item.rect->Size();
    return item.text && size.x == 0 ? item.text->PreferredSize() : size;
}

void LinearLayout::Arrange(std::span<const Item> items) {
    const int along = static_cast<int>(_setup.axis);
    const int across = 1 - along;
    const Padding& padding = _setup.padding;
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};

    float length = items.empty() ? 0 : -_setup.spacing;
    for (const Item& item : items) length += item.size[along] + _setup.spacing;

    Vec2 size = GetRectTransform().Size();
    if (_setup.fitContent) {
        size[along] = length + margins[along];
        GetRectTransform().SetSize(size);
    }

    const Vec2 room = size - margins;
    const Vec2 spareBefore{_setup.alignment.x, 1 - _setup.alignment.y};
    Vec2 cursor{padding.left, padding.top};
    cursor[along] += (room[along] - length) * spareBefore[along];
    for (const Item& item : items) {
        Vec2 corner = cursor;
        corner[across] += (room[across] - item.size[across]) * spareBefore[across];
        Put(item, corner, item.rect->Size());
        cursor[along] += item.size[along] + _setup.spacing;
    }
}
