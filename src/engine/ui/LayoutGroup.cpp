#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

void LayoutGroup::Rebuild() {
    bool changed = GetRectTransform().Size() != _arrangedSize;
    if (std::exchange(_treeRevision, Scene::TreeRevision()) != Scene::TreeRevision()) {
        std::vector<Item> items = FindItems();
        changed |= !std::ranges::equal(
            items, _items, [](const Item& a, const Item& b) { return a.rect == b.rect && a.size == b.size; });
        _items = std::move(items);
    }
    for (Item& item : _items) {
        if (item.layout) item.layout->Rebuild();
        const Vec2 size = Measure(item);
        changed |= std::exchange(item.size, size) != size;
    }
    if (!changed) return;
    Arrange(_items);
    _arrangedSize = GetRectTransform().Size();
}

void LayoutGroup::Put(const Item& item, Vec2 fromTopLeft, Vec2 size) {
    const Vec2 pivot = item.rect->Pivot();
    const Vec2 bottomLeft{fromTopLeft.x, -fromTopLeft.y - item.size.y};
    const Vec2 position = bottomLeft + item.size * pivot;
    item.rect->SetAnchoring(
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = pivot, .position = position, .size = size});
}

std::vector<LayoutGroup::Item> LayoutGroup::FindItems() const {
    std::vector<Item> items;
    for (const Transform* child : GetTransform().Children()) {
        const GameObject& object = child->GetObject();
        const Ref<RectTransform> rect = object.Get<RectTransform>();
        if (!rect || !object.IsActiveSelf()) continue;
        Item& item = items.emplace_back(Item{rect, object.Get<LayoutGroup>().Get(), object.Get<Text>().Get()});
        item.size = Measure(item);
    }
    return items;
}
