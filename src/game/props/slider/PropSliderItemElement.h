#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/data/IItemData.h"
#include "game/data/InventoryItem.h"
#include "game/foundation/IClickableComponent.h"
#include "game/foundation/IDraggable.h"

class Image;
class Text;
class Texture;

/// One card of the tray: a prop's picture and count. It turns the gestures on it into game-wide events.
class PropSliderItemElement : public Component, public IDraggable, public IItemData, public IClickableComponent {
public:
    struct Setup {
        Ref<Image> itemSprite;
        Ref<Text> countText;
    };

    explicit PropSliderItemElement(Setup setup) : _setup(std::move(setup)) {}

    // Positions are in screen space.
    static Event<Guid>& DragStarted();
    static Event<Guid, Vec2>& Dragging();
    /// With whether it was let go over the table rather than the tray.
    static Event<bool, Guid>& Dropped();
    static Event<Guid, Vec2>& Clicked();

    void Init(const InventoryItem& item, std::shared_ptr<const Texture> sprite);
    /// Dims the picture of a prop that cannot be placed.
    void ChangeSprite(bool active);
    void ChangeCount(int count);

    Guid ItemID() const override { return _id; }
    /// As it was when the card was made.
    UnlockType UnlockStatus() const override { return _unlockStatus; }

    void OnDragBegin(const PointerEvent&) override { DragStarted().Raise(_id); }
    void OnDrag(Vec2 screenPosition) override { Dragging().Raise(_id, screenPosition); }
    void OnDrop(const PointerEvent& release) override;
    void PerformClick(Vec2 screenPosition) override { Clicked().Raise(_id, screenPosition); }

    Event<int> CountChanged;

private:
    Setup _setup;
    Guid _id;
    UnlockType _unlockStatus = UnlockType::Unlocked;
};
