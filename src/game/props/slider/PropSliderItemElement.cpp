/*
 * Shows one prop's picture and count, and passes the gestures on its card on as events that carry
 * the prop's id. Init must come before any gesture, since it sets that id. The gesture events are
 * static and shared by all cards, while CountChanged belongs to the single card.
 */
#include "game/props/slider/PropSliderItemElement.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/props/slider/InventoryPanelController.h"

namespace {

constexpr float kDimmedAlpha = 0.5f;

struct CardEvents {
    Event<Guid> dragStarted;
    Event<Guid, Vec2> dragging;
    Event<bool, Guid> dropped;
    Event<Guid, Vec2> clicked;
};

}  // namespace

Event<Guid>& PropSliderItemElement::DragStarted() {
    return Slot<CardEvents>().dragStarted;
}
Event<Guid, Vec2>& PropSliderItemElement::Dragging() {
    return Slot<CardEvents>().dragging;
}
Event<bool, Guid>& PropSliderItemElement::Dropped() {
    return Slot<CardEvents>().dropped;
}
Event<Guid, Vec2>& PropSliderItemElement::Clicked() {
    return Slot<CardEvents>().clicked;
}

void PropSliderItemElement::Init(const InventoryItem& item, std::shared_ptr<const Texture> sprite) {
    _id = item.Guid();
    _unlockStatus = item.UnlockStatus;
    _setup.itemSprite->SetSprite(std::move(sprite));
    ChangeCount(item.Count);
    ChangeSprite(item.UnlockStatus == UnlockType::Unlocked);
}

void PropSliderItemElement::ChangeSprite(bool active) {
    _setup.itemSprite->SetAlpha(active ? 1 : kDimmedAlpha);
}

void PropSliderItemElement::ChangeCount(int count) {
    // A count of 3 reads "x3".
    _setup.countText->SetText("x" + std::to_string(count));
    CountChanged.Raise(count);
}

void PropSliderItemElement::OnDrop(const PointerEvent& release) {
    // One hit with the tray's tag is enough to make the drop count as over the tray, whatever else
    // lies under the pointer. With no hits at all, none_of is true and the drop counts as over the
    // table.
    const auto isTray = [](const Ref<GameObject>& hit) { return hit->Tag() == InventoryPanelController::kPanelTag; };
    const auto hits = InventoryPanelController::Instance()->Raycaster().Raycast(release.position);
    Dropped().Raise(std::ranges::none_of(hits, isTray), _id);
}
