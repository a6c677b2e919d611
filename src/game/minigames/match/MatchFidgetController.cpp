/*
 * Runs a round of matching from spawning to the win. A press picks a toy by raycast, drags move
 * the hold point, Update pulls the toy after it, and a release lets the toy decide whether to
 * offer itself through PutOnSide. The first toy offered waits on the left; the next is judged
 * against it, then either collected or thrown back. _currentItem ties the pointer handlers
 * together, and _isCollecting shuts out new presses while a pair is being swallowed.
 */
#include "game/minigames/match/MatchFidgetController.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Camera.h"
#include "game/data/PlayerData.h"
#include "game/foundation/InputController.h"
#include "game/foundation/Layers.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/match/MatchBoxBehaviour.h"
#include "game/minigames/match/SelectibleItemBehaviour.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

// The collider becomes a trigger so that the toy does not push others aside on its way.
// ToggleToIdle makes it solid again. The rotation runs beside the returned move and takes as long.
Tween MoveIntoSlot(SelectibleItemBehaviour& item, const Transform& slot) {
    constexpr float kDuration = 0.3f;
    ZorbVibrationController::StartHeavyHaptic();
    item.GetObject().Get<Collider>()->SetTrigger(true);
    Tweens::Rotate(item.GetTransform(), item.FinalPositionRotation(), kDuration);
    return Tweens::Move(item.GetTransform(), item.FinalPosition(slot.Position()), kDuration);
}

}  // namespace

void MatchFidgetController::Initialize(std::function<void(bool)> levelEndCallback) {
    _levelEndCallback = std::move(levelEndCallback);
    if (const auto input = InputController::InstanceIfAny()) {
        input->Toggle(true);
        InputController::PointerDown().Subscribe(_input, [this](Vec2 pointer) { OnPointerDown(pointer); });
        InputController::Dragging().Subscribe(_input, [this](Vec2 pointer, Vec2) { OnDragging(pointer); });
        InputController::PointerUp().Subscribe(_input, [this] { OnPointerUp(); });
    }
    CreateItems();
}

void MatchFidgetController::CreateItems() {
    for (const Template& build :
         ListExtensions::Cycle(_setup.allItems, PlayerData::MatchFidgetLevelIndex()).levelItems) {
        // The count of toys so far is the index of the next point, so the first toy gets point 0.
        // A set with more toys than points makes at() throw. The point becomes the parent, which
        // puts the toy below the controller, where it looks for it.
        const Ref<Transform> point = _setup.spawnPoints.at(_spawnedItems.size());
        _spawnedItems.push_back(Scene::Instantiate("Toy", build, {point, point->Position()}).Get<Item>());
    }
}

void MatchFidgetController::OnPointerDown(Vec2 pointer) {
    // One toy is held at a time, and none can be taken while a pair is on its way into the box.
    if (!IsActiveAndEnabled() || _isCollecting || _currentItem) return;
    AimAt(pointer);
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer), 50, MaskOf(kDragObjectLayer));
    const auto item = hit ? hit->object->Get<Item>() : nullptr;
    // A locked toy may be picked too, which is how one waiting in a slot or flying back is caught;
    // ToggleToMove then frees its slot.
    if (!item || !item->CanBePicked()) return;
    _currentItem = item;
    item->ToggleToMove();
    ZorbVibrationController::StartHeavyHaptic();
}

void MatchFidgetController::AimAt(Vec2 pointer) {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer), 14, MaskOf(kDragReferenceLayer));
    // A ray that misses keeps the last hold point, so the toy stays on its course.
    if (hit) _itemHoldPoint = hit->point;
}

void MatchFidgetController::OnDragging(Vec2 pointer) {
    if (!_currentItem) return;
    _isDragging = true;
    const Vec2 share = Camera::Main()->ScreenToViewportPoint(pointer);
    // Leaving the middle of the screen counts as lifting the finger: a pointer at (0.5, 0.19) lets
    // go. The drag flag is already set, so the toy is released as dragged, and further moves do
    // nothing until a new press.
    if (share.y < 0.2f || share.x < 0.05f || share.x > 0.95f) return OnPointerUp();
    AimAt(pointer);
}

// Every frame rather than every move of the finger, so that the object catches up with one that has stopped.
void MatchFidgetController::Update() {
    if (_currentItem && _isDragging) _currentItem->HandleMoveToTopPoint();
}

void MatchFidgetController::OnPointerUp() {
    // Both fields are cleared before the toy reacts, so the press is over whatever the release
    // sets off. It also makes a second call, such as the real lift after a forced release,
    // harmless.
    const Ref<Item> item = std::exchange(_currentItem, nullptr);
    const bool dragged = std::exchange(_isDragging, false);
    if (!item) return;
    if (InsideGameArea(item->GetTransform().Position())) return item->Release(dragged);
    SendToSpawnPoint(*item);
}

bool MatchFidgetController::InsideGameArea(Vec3 position) const {
    return _setup.gameArea->WorldBounds().Contains(position);
}

void MatchFidgetController::SendToSpawnPoint(Item& item) const {
    // The point is drawn at random and may not be the one the toy came from. It arrives one unit
    // above, to fall from there.
    item.MoveTo(ListExtensions::GetRandomElement(_setup.spawnPoints)->Position() + kUp);
}

// With Apple waiting on the left, another Apple raises Judged(true) and is collected, while a Dino
// raises Judged(false) and flies back. A first toy is not judged. A filled right slot counts as no
// match, whatever the type.
void MatchFidgetController::PutOnSide(Item& item) {
    if (_sides.left == &item || _sides.right == &item) return;
    if (!_sides.left) {
        _sides.left = item;
        MoveIntoSlot(item, MatchBox().LeftMatchPoint());
        return;
    }

    const bool matches = !_sides.right && _sides.left->Type() == item.Type();
    Judged.Raise(matches);
    if (!matches) {
        // The routine belongs to the toy, not the controller, so that ToggleToMove can stop it
        // when the finger catches the toy in flight.
        item.StartRoutine(ThrowBack(item));
        return;
    }
    // Set before the move begins, so that neither toy can be pulled out of its slot until Collect
    // clears it.
    _isCollecting = true;
    _sides.right = item;
    StartRoutine(Collect(MoveIntoSlot(item, MatchBox().RightMatchPoint())));
}

void MatchFidgetController::RemoveFromSide(const Item& item) {
    if (_sides.left == &item) _sides.left = nullptr;
    if (_sides.right == &item) _sides.right = nullptr;
}

Routine MatchFidgetController::ThrowBack(Ref<Item> item) {
    const Ref<Rigidbody> body = item->GetObject().Get<Rigidbody>();
    // Locking made the body kinematic, and a kinematic body ignores forces.
    body->SetKinematic(false);
    body->AddForce(MatchBox().Box().Forward() * 350.0f);
    // A shake that began on top of another would leave the toy bent.
    Tweens::Complete(_sides.left->GetTransform());
    Tweens::ShakeScale(_sides.left->GetTransform(), 0.4f, {.strength = Vec3(0.3f)});

    while (body->Velocity() != Vec3(0)) co_await Wait::Frame();
    if (InsideGameArea(item->GetTransform().Position())) {
        item->ToggleToIdle();
    } else {
        SendToSpawnPoint(*item);
    }
}

Routine MatchFidgetController::Collect(Tween arrival) {
    co_await arrival;
    // The pair is copied because the slots are emptied before the swallowing, which still needs
    // both toys.
    const Slots pair = _sides;
    SetEmpty();
    pair.left->SetSelfState(Item::State::Finished);
    pair.right->SetSelfState(Item::State::Finished);
    co_await MatchBox().StartRoutine(MatchBox().Swallow(pair.left, pair.right));

    _isCollecting = false;
    // Swallow has deactivated the pair by now, so an active toy is one still to be matched.
    // Checked earlier, the last pair would hide the win.
    if (std::ranges::none_of(_spawnedItems, [](const auto& item) { return item->GetObject().IsActiveSelf(); })) {
        Complete(true);
    }
}

void MatchFidgetController::Complete(bool isSuccess) {
    // The subscriptions end before the callback, so no pointer event reaches this round once the
    // level has heard the result.
    _input.End();
    if (const auto input = InputController::InstanceIfAny()) input->Toggle(false);
    _levelEndCallback(isSuccess);
}
