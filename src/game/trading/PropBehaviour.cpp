/*
 * Moves a toy between being carried and being left to physics, and plays its landing.
 * ToggleKinematic is the hinge: it switches body and collider together and arms _falling, which
 * the next contact with the table or another prop spends on one squash. Movement acts on the
 * object's own transform, while the squash and the glide in StickTo act on the child _look, so
 * neither disturbs the other. Awake must have built _look before StickTo or Squash runs.
 */
#include "game/trading/PropBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/data/GameConfig.h"
#include "game/data/PropData.h"
#include "game/effects/JellyMeshBehaviour.h"
#include "game/foundation/Layers.h"
#include "game/props/ResourcesController.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

constexpr float kFollowShare = 15 * Time::kFixedStep;  ///< Of the way to the target, each frame.
constexpr float kJiggleAfterDrop = 1;
constexpr float kPutAwayDuration = 0.5f;

/// Turns one vector towards the other about the origin, while its length goes over evenly.
Vec3 SlerpVector(Vec3 from, Vec3 to, float t) {
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    const Vec3 direction = Slerp(kNoRotation, FromToRotation(from, to), t) * Normalized(from);
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

Guid PropBehaviour::ItemID() const {
    return Data().ID();
}

UnlockType PropBehaviour::UnlockStatus() const {
    return Data().GetUnlockType();
}

Rigidbody& PropBehaviour::Body() {
    if (!_body) _body = GetObject().Get<Rigidbody>();
    if (!_body) _body = GetObject().Add<Rigidbody>();
    return *_body;
}

void PropBehaviour::Awake() {
    _look = _setup.buildLook(GetObject(), Data());
    _lookPosition = _look->LocalPosition();
    // Run after buildLook, which adds the collider, so that the trigger flag and _falling match
    // the state the body already has.
    ToggleKinematic(Body().IsKinematic());
    CheckJiggleItem();
}

void PropBehaviour::Update() {
    if (!Target) return;
    // Set on the body alone: the collider's trigger flag and _falling stay as ToggleKinematic left
    // them.
    Body().SetKinematic(false);
    const Vec3 position = GetTransform().Position();
    const Vec3 goal{Target->Position().x, position.y, Target->Position().z};
    GetTransform().SetPosition(SlerpVector(position, goal, kFollowShare));
}

void PropBehaviour::ToggleKinematic(bool kinematic) {
    Body().SetKinematic(kinematic);
    if (const auto collider = GetObject().Get<Collider>()) collider->SetTrigger(kinematic);
    _falling = !kinematic;
}

void PropBehaviour::Drop() {
    ToggleKinematic(false);
    VibrateAfterPlace();
    CoroutineController::DoAfterGivenTime(this, kJiggleAfterDrop, [this] { DisableJiggle(); });
}

// The callback runs once the prop has been let go, which may be before it has landed.
void PropBehaviour::Place(Vec3 position, float duration, Owner owner, Action callback) {
    Tweens::Sequence(GetTransform())
        .Append(Tweens::Move(GetTransform(), position, duration))
        .AppendCallback(this, [this] { ToggleKinematic(false); })
        .AppendCallback(owner, std::move(callback));
}

void PropBehaviour::StickTo(Transform& point) {
    Tweens::Kill(GetTransform());
    // Read before the object changes parent. The object jumps to the point at once, while the look
    // is put back where it was seen and glides over.
    const Vec3 seenAt = _look->Position();
    GetTransform().SetParent(point).SetLocalPosition(Vec3(0));
    _look->SetPosition(seenAt);
    Tweens::LocalMove(_look, _lookPosition, 0.3f).SetEase(Ease::InOutQuad);
}

void PropBehaviour::PutAway(Vec3 position) {
    Tweens::Move(GetTransform(), position, kPutAwayDuration).OnComplete(this, [this] { GetObject().SetActive(false); });
}

void PropBehaviour::TakeOut() {
    // Ends a PutAway still under way before the object is switched on; otherwise its completion
    // could switch the prop off while it is carried.
    Tweens::Complete(GetTransform());
    GetObject().SetActive(true);
    ToggleKinematic(true);
}

void PropBehaviour::TurnGold() {
    for (const auto& renderer : GetObject().GetAllInChildren<MeshRenderer>()) renderer->EditMaterial().gold = true;
    Squash();
}

void PropBehaviour::CheckJiggleItem() {
    SetJiggle(GameConfig::JiggleItemsEnabled());
}

void PropBehaviour::DisableJiggle() {
    SetJiggle(false);
}

void PropBehaviour::SetJiggle(bool jiggles) {
    // Inactive children are searched too, so a prop that is switched off can be set as well. Props
    // without a jelly mesh are left alone.
    if (const auto jelly = GetObject().GetInChildren<JellyMeshBehaviour>(Search::IncludeInactive)) {
        jelly->SetEnabled(jiggles);
    }
}

void PropBehaviour::OnCollisionEnter(const Collision& collision) {
    const bool hitTable = collision.object.Tag() == kTableTag;
    if (hitTable && GameConfig::DropParticleEnabled()) {
        Scene::Instantiate("Drop effect", ResourcesController::Instance()->PropDropParticle(),
                           {.position = collision.point});
    }
    if (!hitTable && !collision.object.Get<PropBehaviour>()) return;

    if (std::exchange(_falling, false)) Squash();
    // _vibrate is tested first, so a landing before VibrateAfterPlace does not use up the single
    // haptic.
    if (_vibrate && !std::exchange(_vibratedOnPlace, true)) ZorbVibrationController::StartHeavyHaptic();
}

void PropBehaviour::Squash() {
    Tweens::Sequence(_look)
        .Append(Tweens::Scale(_look, Vec3(1.2f, 0.68f, 1.2f), 0.06f))
        .Append(Tweens::Scale(_look, 1.0f, 0.6f).SetEase(Ease::OutElastic));
}
