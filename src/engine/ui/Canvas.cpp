#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Slot.h"
#include "engine/ui/EventSystem.h"

namespace {

struct CanvasRegistry {
    std::vector<Ref<Canvas>> canvases;  ///< Oldest first, which settles equal sorting orders.
};

}  // namespace

Canvas& Canvas::Create(GameObject& parent, std::string name, int sortingOrder) {
    GameObject& object = RectTransform::Create(parent, std::move(name), kFillParent).GetObject();
    return object.Add<Canvas>({.sortingOrder = sortingOrder});
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& canvas : Slot<CanvasRegistry>().canvases) {
        if (canvas && canvas->IsActiveAndEnabled()) live.push_back(canvas.Get());
    }
    std::ranges::stable_sort(live, {}, &Canvas::SortingOrder);
    return live;
}

std::vector<Ref<GameObject>> Canvas::Raycast(Vec2 screenPoint) const {
    std::vector<Ref<GameObject>> hits = EventSystem::Raycast(screenPoint);
    std::erase_if(hits, [this](const Ref<GameObject>& hit) { return !hit->GetTransform().IsChildOf(GetTransform()); });
    return hits;
}

void Canvas::OnAttached() {
    Slot<EventSystem>();
    std::vector<Ref<Canvas>>& canvases = Slot<CanvasRegistry>().canvases;
    std::erase(canvases, Ref<Canvas>());
    canvases.emplace_back(this);
}
