/*
 * Connects the finger, the pipe, the items and the two areas. Initialize colours the items, hands
 * each area its starting group and subscribes to the pointer. A press picks a colour or takes hold
 * of the pipe, a drag moves it, and lifting the finger over an area lets the load fall. The areas
 * call back whenever their contents change, the pipe when it has run empty, and each such call may
 * find the level won.
 */
#include "game/minigames/sort/SortContainerJobBehaviour.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Camera.h"
#include "game/foundation/InputController.h"
#include "game/foundation/Layers.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/sort/ItemCheckerBehaviour.h"
#include "game/minigames/sort/VacuumButtonBehaviour.h"
#include "game/minigames/sort/VacuumToolBehaviour.h"
#include "game/minigames/sort/VacuumableItemBehaviour.h"

void SortContainerJobBehaviour::Initialize(const Items& firstGroup, const Items& secondGroup,
                                           std::function<void(bool)> doAfterFinish) {
    _vacuumableItems = firstGroup;
    _vacuumableItems.insert(_vacuumableItems.end(), secondGroup.begin(), secondGroup.end());
    _doAfterFinish = std::move(doAfterFinish);

    Vacuum().GetObject().SetActive(true);
    for (const auto& part : {_setup.container, _setup.firstButton, _setup.secondButton}) {
        part->GetObject().SetActive(true);
    }
    if (!_setup.firstArea || !_setup.secondArea) FindAreas();
    // Colours come before the areas are initialized, because those compare each item's type with
    // their own.
    ColorItems();
    _setup.firstArea->Initialize(*this, firstGroup);
    _setup.secondArea->Initialize(*this, secondGroup);

    const auto input = InputController::InstanceIfAny();
    // Without a controller the board is still set up, but no pointer reaches it.
    if (!input) return;
    input->Toggle(true);
    InputController::PointerDown().Subscribe(_input, [this](Vec2 pointer) { OnPointerDown(pointer); });
    InputController::Dragging().Subscribe(_input, [this](Vec2 pointer, Vec2) { OnDragging(pointer); });
    InputController::PointerUp().Subscribe(_input, [this] { OnPointerUp(); });
}

ItemCheckerBehaviour& SortContainerJobBehaviour::Area(ItemSelectionType type) const {
    return type == ItemSelectionType::First ? *_setup.firstArea : *_setup.secondArea;
}

void SortContainerJobBehaviour::FindAreas() {
    for (const auto& area : GetTransform().Parent()->GetObject().GetAllInChildren<ItemCheckerBehaviour>()) {
        auto& slot = area->Type() == ItemSelectionType::First ? _setup.firstArea : _setup.secondArea;
        // An area that was assigned by hand is kept; of several with the same type, the first one
        // found wins.
        if (!slot) slot = area;
    }
}

void SortContainerJobBehaviour::ColorItems() {
    ListExtensions::Shuffle(_vacuumableItems);
    for (std::size_t i = 0; i < _vacuumableItems.size(); ++i) {
        // After the shuffle the first half turns red: of 20 items, indices 0 to 9. With an odd
        // count green gets one more, as 5 / 2 gives 2 red.
        const bool isRed = i < _vacuumableItems.size() / 2;
        _vacuumableItems[i]->SetColor(isRed ? ItemSelectionType::Second : ItemSelectionType::First);
        _vacuumableItems[i]->SetBottomPoint(_setup.bottomPoint->Position());
    }
}

void SortContainerJobBehaviour::OnPointerDown(Vec2 pointer) {
    if (!IsActiveAndEnabled()) return;
    _firstPress = _isPressed = true;
    // The pointer has depth 0, so z becomes minus the pipe's depth. The drag negates it again to
    // get back to the same depth.
    _pressOffset = Vec3(pointer, 0) - Camera::Main()->WorldToScreenPoint(Vacuum().GetTransform().Position());
    PressButtonAt(pointer);
}

void SortContainerJobBehaviour::PressButtonAt(Vec2 pointer) {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer), 20, MaskOf(kVacuumButtonLayer));
    const auto button = hit ? hit->object->Get<VacuumButtonBehaviour>() : nullptr;
    if (!button) return;
    button->Press();
    _type = button->SelectionType();
    Vacuum().ChangeSelectionType(_type);
}

void SortContainerJobBehaviour::OnDragging(Vec2 pointer) {
    constexpr Vec2 kReach{kScreenSize.x - kScreenSize.x / 10, kScreenSize.y};
    if (!_isPressed || !IsActiveAndEnabled()) return;

    // Taking off the offset keeps the pipe from jumping to the finger. The right tenth of the
    // screen is out of reach: at a width of 1000, x stops at 900.
    const Vec2 onScreen = glm::clamp(pointer - Vec2(_pressOffset), Vec2(0), kReach);
    const Vec3 point = Camera::Main()->ScreenToWorldPoint({onScreen, -_pressOffset.z});
    Transform& pipe = Vacuum().GetTransform();
    // Only x and z follow the finger; the pipe keeps its height.
    pipe.SetPosition({point.x, pipe.Position().y, point.z});
    // Leaving the area halts a drop under way, and what has not fallen yet stays in the pipe for
    // the next release.
    if (!Vacuum().CheckForCorrectArea()) Vacuum().StopRelease();
}

void SortContainerJobBehaviour::OnPointerUp() {
    _isPressed = false;
    if (IsActiveAndEnabled() && Vacuum().CheckForCorrectArea()) Vacuum().Release();
}

void SortContainerJobBehaviour::RefreshInCorrectArea(VacuumableItemBehaviour& item) const {
    // True when exactly one area holds the item; in both or in neither, it counts as misplaced.
    const bool isInOne = _setup.firstArea->Holds(item) != _setup.secondArea->Holds(item);
    item.SetInCorrectArea(isInOne && Area(item.Type()).Holds(item));
}

void SortContainerJobBehaviour::CheckLevelEnd() {
    // Items in the pipe rule out a win, even while an area still lists them.
    if (_isCompleted || Vacuum().VacuumedItemCount() > 0) return;
    const ItemCheckerBehaviour& first = *_setup.firstArea;
    const ItemCheckerBehaviour& second = *_setup.secondArea;
    const bool holdAll = first.CurrentItemCount() + second.CurrentItemCount() == std::ssize(_vacuumableItems);
    if (holdAll && first.Done() && second.Done()) Complete();
}

void SortContainerJobBehaviour::Complete() {
    // Set before anything else, so later contacts cannot finish the level twice.
    _isCompleted = true;
    _input.End();
    if (const auto input = InputController::InstanceIfAny()) input->Toggle(false);
    Tweens::Move(Vacuum().GetTransform(), _setup.pipeEndPoint->Position(), 1);
    _doAfterFinish(true);
}
