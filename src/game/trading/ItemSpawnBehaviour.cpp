/*
 * Turns drag and tap events from the inventory cells into a prop in the scene, and hands it to the
 * player once it is released. A drag creates the prop at the first ray hit, moves it with the
 * finger and destroys it when the ray misses. A tap creates one and tweens it towards a random
 * spot with the input switched off. Both ways meet in DropItem, and both need it to be the
 * player's move at the moment of release. _spawnedProp holds a prop that can still be taken back,
 * _thrownProp one in flight.
 */
#include "game/trading/ItemSpawnBehaviour.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Camera.h"
#include "game/foundation/InputController.h"
#include "game/foundation/ItemDropAreaBehaviour.h"
#include "game/foundation/Layers.h"
#include "game/props/ResourcesController.h"
#include "game/props/slider/PropSliderItemElement.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TradingController.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

constexpr float kReach = 100;
constexpr float kReleaseHeight = 2.8f;
constexpr float kGlideSecondsPerUnit = 0.5f;
constexpr float kFlightSecondsPerUnit = 0.25f;
constexpr float kThrowSpacing = 0.2f;
constexpr int kMostRedraws = 5;

// The mask limits the ray to the spawn layer, so objects on other layers do not block it.
std::optional<RaycastHit> RaycastFromTouch(Vec2 screenPosition) {
    return Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPosition), kReach, MaskOf(kItemSpawnLayer));
}

bool IsPlayersMove() {
    const auto controller = PlayerController::InstanceIfAny();
    // Without a player controller the answer is no, so nothing can be dropped or thrown.
    return controller && controller->IsAwaitingMove();
}

Vec3 RandomSpot(float height, float farthest) {
    const float x = Random::Range(-0.8f, 0.8f);
    return {x, height, Random::Range(-1.2f, farthest)};
}

}  // namespace

void ItemSpawnBehaviour::Initialize() {
    PropSliderItemElement::DragStarted().Subscribe(this, &ItemSpawnBehaviour::OnDragStarted);
    PropSliderItemElement::Dragging().Subscribe(this, &ItemSpawnBehaviour::OnDragging);
    PropSliderItemElement::Dropped().Subscribe(this, &ItemSpawnBehaviour::OnDrop);
    PropSliderItemElement::Clicked().Subscribe(this, &ItemSpawnBehaviour::OnClicked);
}

void ItemSpawnBehaviour::Dispose() {
    PropSliderItemElement::DragStarted().UnsubscribeAll(this);
    PropSliderItemElement::Dragging().UnsubscribeAll(this);
    PropSliderItemElement::Dropped().UnsubscribeAll(this);
    PropSliderItemElement::Clicked().UnsubscribeAll(this);
    ReturnToInventory();
}

void ItemSpawnBehaviour::OnDragStarted(Guid id) {
    _objectId = id;
}

void ItemSpawnBehaviour::OnDragging(Guid, Vec2 screenPosition) {
    const auto hit = RaycastFromTouch(screenPosition);
    // Off the surface the prop is destroyed but _objectId stays, so dragging back creates a new
    // one.
    if (!hit) return ReturnToInventory();

    Spawn(*hit);
    const auto area = hit->object->Get<ItemDropAreaBehaviour>();
    // The prop itself follows the finger. This point is where it will glide when let go, pulled
    // into the drop area if the surface has one.
    _closestDropPoint = area ? area->GetClosestPoint(hit->point) : hit->point;
    if (_spawnedProp) _spawnedProp->GetTransform().SetPosition(hit->point);
}

void ItemSpawnBehaviour::OnDrop(bool toTable, Guid) {
    if (!_spawnedProp) return;
    if (!toTable || !IsPlayersMove()) return ReturnToInventory();
    // The slot is emptied first, so a later ReturnToInventory cannot destroy a prop that is
    // already on the table.
    DropToTable(*std::exchange(_spawnedProp, nullptr));
}

void ItemSpawnBehaviour::OnClicked(Guid id, Vec2 screenPosition) {
    _objectId = id;
    const auto hit = RaycastFromTouch(screenPosition);
    if (!hit || _thrownProp || !IsPlayersMove()) return;
    Spawn(*hit);
    if (!_spawnedProp) return;

    InputController::Instance()->Toggle(false);
    _thrownProp = std::exchange(_spawnedProp, nullptr);
    Transform& prop = _thrownProp->GetTransform().SetPosition(hit->point);
    // Must come before the flight time is worked out, because GetRandomPosition also replaces
    // _closestDropPoint, which the next line measures to.
    const Vec3 target = _lastRandomPos = GetRandomPosition();
    const float flight = glm::distance(hit->point, _closestDropPoint) * kFlightSecondsPerUnit;
    Tweens::MoveX(prop, target.x, flight).SetEase(Ease::OutQuad);
    Tweens::MoveZ(prop, target.z, flight).SetEase(Ease::OutQuad);
    // The rise takes half the flight and its end releases the prop. Over a distance of 4 the
    // flight is 1 s, so the prop is dropped after 0.5 s while x and z ease on for another 0.5 s.
    Tweens::MoveY(prop, kReleaseHeight, flight / 2).SetEase(Ease::InQuad).OnComplete(this, [this] { OnThrowEnded(); });
}

void ItemSpawnBehaviour::OnThrowEnded() {
    PropBehaviour& prop = *std::exchange(_thrownProp, nullptr);
    // Asked again because the move may have passed while the prop was in the air.
    if (IsPlayersMove()) return DropItem(prop);

    // Nothing was placed, so no new turn will bring the input back.
    prop.GetObject().Destroy();
    InputController::Instance()->Toggle(TradingController::Instance()->IsPlayersTurn());
}

void ItemSpawnBehaviour::Spawn(const RaycastHit& hit) {
    // Dragging calls this on each hit, so an existing prop is kept and not doubled.
    if (_spawnedProp || _objectId.IsEmpty()) return;
    _spawnedProp = ResourcesController::Instance()->GetProp(_objectId).Instantiate(
        {.parent = hit.object->GetTransform().Parent(), .position = hit.point});
    ZorbVibrationController::StartHeavyHaptic();
}

void ItemSpawnBehaviour::DropToTable(PropBehaviour& prop) {
    prop.Body().SetRotationFrozen(true);
    // The glide takes 0.5 s per unit, so a prop 2 units away needs 1 s. Its rotation is frozen for
    // that time.
    const float glide = glm::distance(prop.GetTransform().Position(), _closestDropPoint) * kGlideSecondsPerUnit;
    Tweens::Move(prop.GetTransform(), _closestDropPoint, glide).OnComplete(&prop, [&prop] {
        prop.Body().SetRotationFrozen(false);
    });
    // Runs at once, not after the glide, so the placement counts while the prop is still moving.
    DropItem(prop);
}

void ItemSpawnBehaviour::DropItem(PropBehaviour& prop) {
    prop.GetObject().SetLayer(kPropLayer);
    prop.Drop();
    // The player hears of the prop before the listeners of OnItemDropped do.
    TradingController::Instance()->Player()->OnPropPlaced(prop);
    OnItemDropped.Raise(prop.ItemID());
}

void ItemSpawnBehaviour::ReturnToInventory() {
    if (_spawnedProp) std::exchange(_spawnedProp, nullptr)->GetObject().Destroy();
}

Vec3 ItemSpawnBehaviour::GetRandomPosition() {
    // A side result for the caller: the point that sets the length of the flight. The returned
    // spot is a separate draw at height 0.
    _closestDropPoint = RandomSpot(kReleaseHeight, -0.3f);
    Vec3 spot = RandomSpot(0, -0.5f);
    // Allows up to five redraws while the spot is within 0.2 of the last one. A spot 0.1 away is
    // drawn again and one 0.3 away is kept, but the fifth redraw stands wherever it falls.
    for (int redraw = 0; redraw < kMostRedraws && glm::distance(spot, _lastRandomPos) <= kThrowSpacing; ++redraw) {
        spot = RandomSpot(0, -0.5f);
    }
    return spot;
}
