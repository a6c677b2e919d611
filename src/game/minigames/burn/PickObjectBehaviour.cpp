/*
 * Spawns objects at a fixed interval, sends a tapped idle one flying towards the fire, and ends
 * the level once enough broken ones have burned. Subscriptions and the spawning routine begin in
 * Initialize and stop in Complete. A tap starts a flight but counts nothing: the count rises when
 * BurnableItemBehaviour reports a burn, and Update compares it with the goal.
 */
#include "game/minigames/burn/PickObjectBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/ParticleSystem.h"
#include "game/foundation/InputController.h"
#include "game/foundation/Layers.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/burn/BurnableItemBehaviour.h"
#include "game/minigames/burn/ScoreBoardElement.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

struct PickEvents {
    Event<> propClicked;
};

}  // namespace

Event<>& PickObjectBehaviour::OnPropClicked() {
    return Slot<PickEvents>().propClicked;
}

void PickObjectBehaviour::Initialize(std::function<void(bool)> levelEndCallback) {
    _levelEndCallback = std::move(levelEndCallback);
    _burnedWeed = 0;
    _setup.scoreBoard->Activate(_setup.weedsToWin);
    InputController::PointerDown().Subscribe(_playing, [this](Vec2 pointer) { OnPointerDown(pointer); });
    InputController::PointerUp().Subscribe(_playing, [this] { _currentItem = nullptr; });
    BurnableItemBehaviour::ItemBurned().Subscribe(_playing, [this](bool wasBroken) { OnItemBurned(wasBroken); });
    StartRoutine(KeepSpawning());

    _tutorialData = {.tutorialText = "Tap To Burn",
                     .tutorialSpritePositions = {Vec3(9999)},
                     .animation = TutorialHandAnimation::Tap,
                     .textPosition = -560};
    // Raised after the data is filled in, since a listener may read GetTutorialData at once.
    ActivateTutorial.Raise();
}

Routine PickObjectBehaviour::KeepSpawning() {
    while (true) {
        Spawn();
        co_await Wait::Seconds(_setup.spawnInterval);
    }
}

void PickObjectBehaviour::Spawn() {
    const Template build = ListExtensions::GetRandomElement(Random::Value() < 0.5f ? _setup.weedPool : _setup.itemPool);
    Transform& point = *_setup.spawnPoint;
    const Vec3 position = point.Position() + point.Right() * (_setup.spawnRange * Random::Range(-1.0f, 1.0f));
    const GameObject& item = Scene::Instantiate("Toy", build, {point, position, Random::Rotation()});
    // Whole and broken objects are both listed. Dropping the gone ones at each spawn keeps the
    // list from growing with dead references.
    std::erase_if(_weedsInScene, [](const auto& weed) { return !weed; });
    _weedsInScene.push_back(item.Get<BurnableItemBehaviour>());
}

void PickObjectBehaviour::OnPointerDown(Vec2 pointer) {
    // One pick per press: until the pointer goes up and clears _currentItem, further presses are
    // ignored.
    if (!IsActiveAndEnabled() || _currentItem) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer), 50, MaskOf(kDragObjectLayer));
    const auto item = hit ? hit->object->Get<BurnableItemBehaviour>() : nullptr;
    if (!item || !item->IsIdle()) return;

    _currentItem = item;
    ZorbVibrationController::StartLightHaptic();
    item->Lock();
    OnPropClicked().Raise();
    Tweens::Path(item->GetTransform(), FlightPath(item->GetTransform().Position()), 1);
}

std::vector<Vec3> PickObjectBehaviour::FlightPath(Vec3 start) const {
    constexpr int kPoints = 10;
    constexpr float kScatter = 1.3f;
    const Vec3 fire = _setup.endPoint->Position();
    const Vec3 end = fire + kForward * Random::Range(-kScatter, kScatter);
    // The middle point of a quadratic curve, 2 units above the halfway point. Between two ends at
    // height 0 the curve therefore peaks at a height of 1.
    const Vec3 control = (start + fire) / 2.0f + 2.0f * kUp;

    std::vector<Vec3> path;
    for (int i = 0; i < kPoints; ++i) {
        const float t = static_cast<float>(i) / kPoints;
        path.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
    }
    return path;
}

void PickObjectBehaviour::OnItemBurned(bool wasBroken) {
    if (wasBroken) ++_burnedWeed;
    _setup.particle->Play();
    _setup.scoreBoard->UpdateProgress(_burnedWeed);
    ZorbVibrationController::StartHeavyHaptic();
}

void PickObjectBehaviour::Update() {
    // Checked here and not in the burn handler, so _playing does not end while ItemBurned is still
    // calling its listeners.
    if (!_finished && _burnedWeed >= _setup.weedsToWin) Complete(true);
}

void PickObjectBehaviour::Complete(bool isSuccess) {
    // Keeps Update from completing a second time, also when Complete was called from outside
    // before the goal was reached.
    _finished = true;
    StopAllRoutines();
    _playing.End();
    _setup.scoreBoard->Dispose();
    _levelEndCallback(isSuccess);
}
