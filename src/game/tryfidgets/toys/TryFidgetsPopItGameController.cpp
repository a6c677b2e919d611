/*
 * Hangs each toy under a pivot of its own and runs its round of popping and refilling. A fully
 * popped board is locked and shaken. Then, as the config decides, it either glides to its first
 * pose and refills while turning over, or refills on the spot. Both ways end in
 * AdjustFidgetRotation, which turns the toy to its cached rotation and unlocks it; lifting the
 * pointer runs the same adjustment.
 */
#include "game/tryfidgets/toys/TryFidgetsPopItGameController.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameConfig.h"
#include "game/foundation/InputController.h"
#include "game/tryfidgets/FidgetInterstitial.h"
#include "game/tryfidgets/catalogue/BaseObjectData.h"
#include "game/tryfidgets/toys/TryFidgetBoardBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetOffsetBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetPopItPlayerBehaviour.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr Vec3 kShakeDegrees{0, 5, 5};
constexpr float kTurnOverSeconds = 0.75f;

}  // namespace

void TryFidgetsPopItGameController::Initialize() {
    InputController::PointerUp().Subscribe(this, [this] { AdjustFidgetRotation(); });
    TryFidgetPopItPlayerBehaviour::FidgetFullyPopped().Subscribe(this,
                                                                 &TryFidgetsPopItGameController::RespawnLastFidget);
}

void TryFidgetsPopItGameController::CreateFidget(const BaseObjectData& item, Vec3 spawnPosition) {
    DestroyFidget();
    Transform& pivot = Scene::Create("Pop It Object Parent").GetTransform().SetPosition(spawnPosition);
    GameObject& toy = Scene::Instantiate(item.Name(), item.Toy(), {.parent = pivot});
    Transform& pose = toy.GetTransform();
    const Ref<TryFidgetOffsetBehaviour> offset = toy.Get<TryFidgetOffsetBehaviour>();
    pose.SetPosition(pose.Position() + offset->SpawnPositionOffset());
    pose.SetEulerAngles(pose.EulerAngles() + offset->SpawnRotationEulerOffset());

    _lastSpawnedFidget = pose;
    // Taken after the offsets are applied, so that turning back restores the pose with its offset.
    _cachedFidgetQuaternion = pose.Rotation();
    _cachedPopItPlayerBehaviour = toy.Get<TryFidgetPopItPlayerBehaviour>();
    _cachedPopItPlayerBehaviour->SetClickEnabled(true);
}

void TryFidgetsPopItGameController::Dispose() {
    Log::Info("Pop It Game Controller: Dispose!");
    InputController::PointerUp().UnsubscribeAll(this);
    TryFidgetPopItPlayerBehaviour::FidgetFullyPopped().UnsubscribeAll(this);
    DestroyFidget();
}

void TryFidgetsPopItGameController::DestroyFidget() {
    // The pivot was made for this toy alone, and destroying it takes the toy along. Destroying
    // just the toy would leave an empty pivot behind.
    if (_lastSpawnedFidget) _lastSpawnedFidget->Parent()->GetObject().DestroyImmediate();
}

void TryFidgetsPopItGameController::AdjustFidgetRotation(bool force) {
    if (!_lastSpawnedFidget) return;
    // A pointer lifted in mid-shake must not cut the shake short or unlock the pops early. A
    // forced call jumps the running motion to its end first.
    if (Tweens::IsTweening(_lastSpawnedFidget)) {
        if (!force) return;
        Tweens::Complete(_lastSpawnedFidget);
    }
    Tweens::Rotate(_lastSpawnedFidget, _cachedFidgetQuaternion, 0.25f).OnComplete(this, [this] {
        _cachedPopItPlayerBehaviour->SetClickEnabled(true);
    });
}

void TryFidgetsPopItGameController::RespawnLastFidget() {
    TryFidgetInterstitial();
    _cachedPopItPlayerBehaviour->SetClickEnabled(false);
    if (GameConfig::TryFidgetsBothFacesEnabled()) {
        const Shake shiver{.strength = kShakeDegrees, .vibrato = 30, .randomness = 5};
        Tweens::ShakeRotation(_lastSpawnedFidget, 0.5f, shiver).OnComplete(this, [this] {
            _lastSpawnedFidget->GetObject().Get<TryFidgetBoardBehaviour>()->ResetToDefaults(this,
                                                                                            [this] { TurnOver(); });
        });
        return;
    }
    // Without a fade-out the sway can stop away from the resting pose, which is why an adjustment
    // follows it.
    const Shake sway{.strength = kShakeDegrees, .vibrato = 2, .randomness = 30, .fadeOut = false};
    Tweens::ShakeRotation(_lastSpawnedFidget, 1, sway).OnComplete(this, [this] {
        _cachedPopItPlayerBehaviour->RefreshPops();
        AdjustFidgetRotation();
    });
}

void TryFidgetsPopItGameController::TurnOver() {
    // A full turn ends where it began, so it has to be additive: as a plain target, 360 degrees is
    // the same rotation as 0.
    Tweens::Rotate(_lastSpawnedFidget, {0, 0, 360}, kTurnOverSeconds, RotateMode::Additive).OnComplete(this, [this] {
        AdjustFidgetRotation();
    });
    const auto player = _cachedPopItPlayerBehaviour;
    // The pops refill after 0.375 seconds, halfway through the turn. The player is captured by
    // value, so the refill goes to the toy that was turning even if the cached one has been
    // replaced since.
    CoroutineController::DoAfterGivenTime(player, kTurnOverSeconds / 2, [player] { player->RefreshPops(); });
}
