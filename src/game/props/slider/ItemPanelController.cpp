/*
 * Builds a row of cards from inventory entries and keeps the counts in step with the game.
 * Initialize makes and sorts the cards, then leaves the slider's layout and the scroll to an
 * unlocked pack to delayed callbacks. While this row is enabled, a drop takes one from a count,
 * and a picked prop, an unlock or a pack adds to it. Changes to an existing card go through
 * ShowCount, which updates the card and raises ItemCountChanged. The order of _cells must match
 * that of the cards in the scene, since an index in it is also the slider's target.
 */
#include "game/props/slider/ItemPanelController.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/LinearLayout.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelBehaviour.h"
#include "game/foundation/SaturatingMath.h"
#include "game/foundation/TransformExtensions.h"
#include "game/props/PlayerPropController.h"
#include "game/props/ProgressionController.h"
#include "game/props/ResourcesController.h"
#include "game/props/slider/PropSliderItemElement.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PropBehaviour.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

// Real seconds.
constexpr float kLayoutDelay = 0.1f;
// Longer than kLayoutDelay, so that Initialize's layout update comes before the scroll to the
// unlocked pack.
constexpr float kRevealDelay = 0.5f;

// One event for all rows, so a listener need not know which row holds a prop.
struct RowEvents {
    Event<Guid, int> itemCountChanged;
};

/// Tabs go from cheap to dear; the classic row goes in the order in which the props are earned.
std::tuple<int, int, int, int> SortKey(const PropData& prop) {
    // Rank outweighs tier: rank 1, tier 3 comes before rank 2, tier 1. The zeros leave props of
    // equal rank and tier tied, and the stable sort keeps tied cards in the order they had.
    if (GameController::TabSystemEnabled()) return {static_cast<int>(prop.Rank()), prop.Tier(), 0, 0};
    return {ResourcesController::Instance()->GetPackIndex(prop.ID()), static_cast<int>(prop.GetUnlockType()),
            prop.Tier(), prop.GetValue()};
}

}  // namespace

ItemPanelController::ItemPanelController(Setup setup)
    : BaseItemSliderController(std::move(setup.row)), _defaultItem(std::move(setup.defaultItem)) {}

Event<Guid, int>& ItemPanelController::ItemCountChanged() {
    return Slot<RowEvents>().itemCountChanged;
}

bool ItemPanelController::ShouldItemHide() {
    return !GameConfig::ConsumableItemsEnabled();
}

void ItemPanelController::Initialize(const std::vector<InventoryItem>& items) {
    Initialize();
    TransformExtensions::DestroyChildren(Content().GetTransform());
    // Left-over cells would refer to destroyed cards, and CreateCell would take them for existing
    // ones and make no new card.
    _cells.clear();
    for (const InventoryItem& item : items) CreateCell(item);
    Sort();
    UpdateSliderSoon();
    CoroutineController::DoAfterGivenTime(this, kRevealDelay, [this] { RevealUnlockedPack(); });
}

// An existing card at 2 that gets 1 more shows 3. A prop without a card gets one with the count of
// the player's own entry, and `count` is not added to that. The new cell is appended, hence the
// sort.
void ItemPanelController::IncreaseItem(Guid id, int count) {
    if (Cell* cell = FindCell(id)) return ShowCount(*cell, SaturatingAdd(cell->count, count));
    CreateCell(PlayerPropController::Instance()->GetProp(id));
    Sort();
}

void ItemPanelController::DecreaseItem(Guid id, int count) {
    if (Cell* cell = FindCell(id)) ShowCount(*cell, SaturatingSubtract(cell->count, count));
}

int ItemPanelController::GetSliderElementIndex(Guid id) const {
    const auto found = std::ranges::find(_cells, id, [](const Cell& cell) { return cell.prop->ID(); });
    return found == _cells.end() ? -1 : static_cast<int>(found - _cells.begin());
}

void ItemPanelController::OnEnable() {
    StartPlacing();
    StartFollowing();
}

void ItemPanelController::OnDisable() {
    StopPlacing();
    StopFollowing();
}

int ItemPanelController::CountChildren() const {
    // Hidden cards keep their cells but take no place in the slider: of five cards with two
    // hidden, the result is 3. A card's own flag is read, so the result doesn't depend on whether
    // the row itself is shown.
    const auto isShown = [](const Cell& cell) { return cell.element->GetObject().IsActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(_cells, isShown));
}

void ItemPanelController::StartPlacing() {
    _itemSpawnBehaviour.Initialize();
    _itemSpawnBehaviour.OnItemDropped.Subscribe(this, [this](Guid id) { DecreaseItem(id, 1); });
}

void ItemPanelController::StopPlacing() {
    _itemSpawnBehaviour.Dispose();
    _itemSpawnBehaviour.OnItemDropped.UnsubscribeAll(this);
}

void ItemPanelController::StartFollowing() {
    // Initialize of a tab's row may call this on a row that already follows; subscribed twice, it
    // would add 2 for one picked prop.
    StopFollowing();
    LevelBehaviour::Started().Subscribe(this, &ItemPanelController::ResetSliderPosition);
    PlayerBehaviour::PropPicked().Subscribe(this, [this](PropBehaviour& prop) { IncreaseItem(prop.ItemID(), 1); });
    PlayerPropController::OnUnlockStatusChanged().Subscribe(this, &ItemPanelController::OnUnlockStatusChanged);
    PlayerPropController::PropPackAdded().Subscribe(this, &ItemPanelController::OnPropPackAdded);
}

void ItemPanelController::StopFollowing() {
    LevelBehaviour::Started().UnsubscribeAll(this);
    PlayerBehaviour::PropPicked().UnsubscribeAll(this);
    PlayerPropController::OnUnlockStatusChanged().UnsubscribeAll(this);
    PlayerPropController::PropPackAdded().UnsubscribeAll(this);
}

// The pointer goes into _cells, so use it before the next CreateCell or Sort: the first may move
// the cells, the second may put another prop in its place.
ItemPanelController::Cell* ItemPanelController::FindCell(Guid id) {
    const int index = GetSliderElementIndex(id);
    return index < 0 ? nullptr : &_cells[index];
}

void ItemPanelController::CreateCell(const InventoryItem& item) {
    const PropData* prop = ResourcesController::Instance()->GetPropData(item.Guid());
    // A second card for the same prop would never be updated, since FindCell stops at the first.
    if (!prop || FindCell(prop->ID())) return;

    // Woken only once it has its prop, which its locks ask for.
    GameObject& card = Scene::Instantiate("Card", _defaultItem, {.parent = Content().GetTransform(), .active = false});
    const Ref<PropSliderItemElement> element = card.Get<PropSliderItemElement>();
    element->Init(item, prop->Sprite());
    _cells.push_back({element, prop, item.Count});
    card.SetActive(!ShouldItemHide() || item.Count != 0);
}

void ItemPanelController::Sort() {
    std::ranges::stable_sort(_cells, {}, [](const Cell& cell) { return SortKey(*cell.prop); });
    // Each card in turn goes to the end, so after the last one the scene has the same order as
    // _cells.
    for (const Cell& cell : _cells) cell.element->GetTransform().SetAsLastSibling();
}

void ItemPanelController::ShowCount(Cell& cell, int count) {
    cell.count = count;
    cell.element->ChangeCount(count);
    cell.element->ChangeSprite(count > 0);
    // The card's visibility follows the count both ways, so a card that was hidden at 0 comes back
    // when its prop is picked up. The slider is updated because CountChildren may have changed.
    if (ShouldItemHide()) {
        cell.element->GetObject().SetActive(count != 0);
        UpdateSliderSoon();
    }
    // Raised last, so that listeners find the cell and its card up to date.
    ItemCountChanged().Raise(cell.prop->ID(), count);
}

void ItemPanelController::UpdateSliderSoon() {
    CoroutineController::DoAfterGivenTime(this, kLayoutDelay, [this] { UpdateSlider(0, false); });
}

void ItemPanelController::RevealUnlockedPack() {
    if (!ProgressionController::PackageUnlocked()) return;
    const std::vector<Guid>& granted = ProgressionController::TargetPackGuid();
    // The match is the first in display order, not in the order of the grant: with cards P, Q, R
    // and a grant of R, Q, the slider goes to Q at index 1.
    const auto first =
        std::ranges::find_first_of(_cells, granted, {}, [](const Cell& cell) { return cell.prop->ID(); });
    if (first != _cells.end()) MoveSliderToIndex(static_cast<int>(first - _cells.begin()));
}

void ItemPanelController::OnUnlockStatusChanged(Guid id, UnlockType, UnlockType status) {
    const Cell* cell = FindCell(id);
    if (!cell) return;
    // On an unlock, IncreaseItem sets the picture again from the new count, so this call has the
    // last word only for other statuses.
    cell->element->ChangeSprite(status == UnlockType::Unlocked);
    if (status == UnlockType::Unlocked) IncreaseItem(id, cell->prop->IncreaseCount());
}

void ItemPanelController::OnPropPackAdded(const InventoryItem& entry) {
    IncreaseItem(entry.Guid(), entry.Count);
    // Looked up only now, since IncreaseItem may have made the card and sorted the row.
    const int index = GetSliderElementIndex(entry.Guid());
    if (index >= 0) MoveSliderToIndex(index);
}
