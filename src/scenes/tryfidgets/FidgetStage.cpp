/*
 * Builds the place where fidgets are played with, as an inactive container with two branches: a
 * tilted stage with the scenery, and a separate object with one controller per kind of toy. The
 * stage comes first, since the toys' spawn point is worked out from its final position and tilt.
 * TryFidgetsController receives the controllers, that point and the catalogue loader, while
 * TryFidgetsContainerController receives the stage's camera.
 */
#include "scenes/tryfidgets/FidgetStage.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/visuals/VirtualCamera.h"
#include "game/foundation/Layers.h"
#include "game/meta/AudioController.h"
#include "game/tryfidgets/TryFidgetsContainerController.h"
#include "game/tryfidgets/TryFidgetsController.h"
#include "game/tryfidgets/toys/SpinnerController.h"
#include "game/tryfidgets/toys/TryFidgetPopItPlayerBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetsPopItGameController.h"
#include "game/tryfidgets/toys/TryFidgetsScaleObjectGameController.h"
#include "game/ui/tutorials/TutorialOverlays.h"
#include "scenes/kit/Effects.h"
#include "scenes/minigames/Playroom.h"
#include "scenes/tryfidgets/FidgetToys.h"

namespace {

constexpr float kFloorY = -1.25f;
constexpr float kPodiumTop = -0.78f;
// In the stage's own space, before its tilt and offset are applied.
constexpr Vec3 kSpawnPoint{0, kPodiumTop + FidgetStage::kSpawnHeight, 0};

/// Lifts the pop-it hint, which is placed for its level, clear of the sandbox's tray while the stage is shown.
class HintLift : public Component {
    static constexpr Vec2 kLift{0, 420};

    static RectTransform& Hint() {
        // Includes inactive objects because the hint may be hidden at the moment. The result is
        // dereferenced at once, so a TapToPop has to be in the scene whenever the stage is
        // enabled.
        return *Scene::Find<TapToPop>(Search::IncludeInactive)->GetObject().Get<RectTransform>();
    }

    void OnEnable() override {
        _hint = Hint();
        _hint->SetAnchoredPosition(kLift);
    }

    void OnDisable() override {
        // The hint may already be gone when the scene is torn down. It goes back to zero and not
        // to a remembered position, so its level has to place it at zero too.
        if (_hint) _hint->SetAnchoredPosition(Vec2(0));
    }

    Ref<RectTransform> _hint;
};

void AddScenery(GameObject& stage) {
    GameObject& wall = Playroom::Build(
        stage, {.pitch = 22, .distance = 12, .floorY = kFloorY, .wallZ = 2, .wall = "playroom/wall_lilac"});
    Playroom::AddScenery(wall, "playroom/rainbow_arch", {0, 1.75f, -0.2f});
    for (const float side : {-1.0f, 1.0f}) {
        Playroom::AddScenery(wall, "playroom/bunting", {side * 1.4f, 4.95f, -0.1f}, 0.85f);
        Playroom::AddScenery(stage, "playroom/cloud", {side * 1.85f, kFloorY + 0.3f, 1.3f}, 0.8f);
    }
    Playroom::AddScenery(stage, "playroom/podium", {0, kPodiumTop, 0});

    Effect twinkle = Effects::AutoPlay(Effects::Twinkle());
    // Only the first emitter is changed, spread over a flat 4 by 4 area.
    twinkle.front().emission.box = {4, 4, 0};
    twinkle.front().look.size = {0.14f, 0.3f};
    Effects::Add(stage, std::move(twinkle), kSpawnPoint + Vec3(0, 0, 1.2f));
}

void AddCheer(GameObject& stage) {
    const Ref<ParticleSystem> sparkles = Effects::Add(stage, Effects::Sparkle(), kSpawnPoint + Vec3(0, 0.2f, -1), 0.9f);
    // The event belongs to the class and not to one toy, so this single subscription serves
    // whichever pop-it has been spawned.
    TryFidgetPopItPlayerBehaviour::FidgetFullyPopped().Subscribe(sparkles, [sparkles] {
        sparkles->Play();
        AudioController::PlayEffect("popit/cleared");
    });
}

}  // namespace

void FidgetStage::Build(GameObject& root) {
    GameObject& container = root.AddChild("TryFidgets");
    // Switched off before it is filled, so that HintLift is not enabled during the build and
    // leaves the hint alone until the sandbox opens.
    container.SetActive(false);

    GameObject& stage = container.AddChild("Stage", {TryFidgetsScaleObjectGameController::kToyX, 0, 0});
    stage.GetTransform().SetLocalEulerAngles({kTilt, 0, 0});
    stage.Add<HintLift>();
    AddScenery(stage);
    AddCheer(stage);

    // Must come after the stage is placed and tilted, because the tilt shifts a raised point in z
    // as well as in y.
    const Vec3 spawnPoint = stage.GetTransform().TransformPoint(kSpawnPoint);
    // The toys are siblings of the stage, so they do not inherit its tilt. A world point serves as
    // a local position here, which holds while the container and the root are not moved, turned or
    // scaled.
    GameObject& toys = container.AddChild("Toys", spawnPoint);
    using enum TryFidgetObjectType;
    const ControllersDictionary controllers{
        {PopIt, toys.Add<TryFidgetsPopItGameController>()},
        {ScaleObject,
         toys.Add<TryFidgetsScaleObjectGameController>({.fidgetLayer = MaskOf(kFidgetLayer), .targetScale = 1.3f})},
        {FidgetSpinner, toys.Add<SpinnerController>({})},
    };
    container.Add<TryFidgetsController>({.game = {controllers, spawnPoint}, .loadCatalogue = FidgetToys::Load});
    // The stage is still inactive, so the camera is found only because the search includes
    // inactive objects.
    container.Add<TryFidgetsContainerController>(TryFidgetsContainerController::CameraSettings{
        .camera = stage.GetInChildren<VirtualCamera>(Search::IncludeInactive), .priority = 100});
}
