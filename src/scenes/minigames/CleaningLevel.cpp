/*
 * Builds a bathroom in which toys are washed with a water jet. BuildCleaningLevel sets the scene,
 * then gives FidgetCleaningLevelBehaviour a list of toy templates and the finished jet. The two
 * sides meet through layers: the jet moves over an unseen surface on kDragReferenceLayer and looks
 * for toys on kPropLayer, so the masks and the objects' layers have to change together.
 */
#include "scenes/minigames/CleaningLevel.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/physics/Colliders.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/foundation/Layers.h"
#include "game/meta/AudioController.h"
#include "game/minigames/cleaning/FidgetBehaviour.h"
#include "game/minigames/cleaning/FidgetCleaningLevelBehaviour.h"
#include "game/minigames/cleaning/WaterJetToolBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/minigames/Playroom.h"

namespace {

constexpr float kToySize = 3.3f;
constexpr float kFloorY = -3;
constexpr float kNozzleZ = -1.2f;

/// Hisses for as long as the jet runs.
Routine Hiss(Ref<WaterJetToolBehaviour> jet) {
    for (;;) {
        if (jet->IsCleaning()) AudioController::PlayEffect("tools/spray");
        // The wait stands outside the condition on purpose: without it an idle jet would keep the
        // loop spinning and the routine would not yield.
        co_await Wait::Seconds(0.16f);
    }
}

void AddBathroom(GameObject& root) {
    GameObject& wall = Playroom::Build(
        root, {.pitch = 12, .distance = 14.5f, .floorY = kFloorY, .wallZ = 2.6f, .floor = Color::Hex(0xD9F4FF)});
    // At a pitch of 12 Build tilts the wall by -14 degrees; here it is set upright again and
    // enlarged.
    wall.GetTransform().SetLocalEulerAngles(Vec3(0)).SetLocalScale(1.15f);
    Playroom::AddScenery(root, "cleaning/tub", {0, kFloorY, 0.2f}, 1.05f);
    Playroom::AddScenery(root, "toys/duck", {-1.6f, -1.35f, -0.85f}, 0.33f).GetTransform().Rotate({0, -25, 0});

    const Vec4 bubbles[] = {{-2, 1.9f, 1.5f, 0.34f},  {-1.4f, 2.6f, 1.5f, 0.2f},   {1.9f, 2.2f, 1.5f, 0.42f},
                            {2.3f, 0.9f, 1.5f, 0.2f}, {-2.3f, -0.3f, 1.5f, 0.24f}, {0.9f, 2.9f, 1.5f, 0.16f}};
    for (const Vec4& bubble : bubbles) {
        // The fourth component is the bubble's size, which also slows it: a size of 0.42 takes
        // 2.46 seconds to rise, one of 0.16 only 1.68.
        Transform& ball = Playroom::AddScenery(root, "cleaning/bubble", bubble, bubble.w).GetTransform();
        Tweens::LocalMoveY(ball, bubble.y + 0.25f, 1.2f + 3 * bubble.w)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kEndless, LoopType::Yoyo);
    }
}

Template Fidget(std::string model) {
    return [model](GameObject& root) {
        const auto loaded = Assets::GetModel(model);
        const Vec3 size = loaded->bounds.Size();
        // The larger of width and height becomes kToySize, and depth is ignored: a model 2 wide
        // and 1.5 high is scaled by 1.65. The offset below is multiplied by the same scale because
        // a child's position is not affected by its own scale.
        const float scale = kToySize / std::max(size.x, size.y);
        GameObject& toy = root.AddChild("Model", -loaded->bounds.Center() * scale);
        toy.SetLayer(kPropLayer);
        toy.GetTransform().SetLocalScale(scale);
        toy.Add<MeshRenderer>({.model = model, .detail = MeshDetail::Full, .receivesShadow = false});
        toy.Add<HullCollider>({.points = loaded->hull, .isTrigger = true});
        root.Add<FidgetBehaviour>(
            {.sparkle = Effects::Add(root, Effects::Sparkle(), {0, 0, -1}, 2), .shine = Assets::GetSprite("shine")});
    };
}

WaterJetToolBehaviour& AddWaterJet(GameObject& root) {
    // The box is 1 deep, so its front face lies exactly at kNozzleZ, the depth at which the tool
    // rests.
    GameObject& surface = root.AddChild("Surface", {0, 0, kNozzleZ + 0.5f});
    surface.SetLayer(kDragReferenceLayer);
    surface.Add<BoxCollider>({.size = {30, 30, 1}, .isTrigger = true});

    // The tool's origin is what the finger aims at, so the gun hangs below it and leaves the spot in view.
    constexpr Vec3 kRest{1.1f, 0.3f, kNozzleZ};
    constexpr Vec3 kMuzzle{0, -0.75f, -0.9f};
    constexpr Vec3 kLanding{0, 0, 0.5f};
    // The behaviour sits on the holder and not on the tool, so that it and its sound routine are
    // not switched off with the hidden tool.
    GameObject& holder = root.AddChild("Water jet");
    GameObject& tool = holder.AddChild("Tool", kRest);
    tool.SetActive(false);
    GameObject& muzzle = tool.AddChild("Muzzle", kMuzzle);
    // Turns the muzzle's up axis along {0, 0.75, 1.4}, so that it points from below at a spot 0.5
    // behind the tool's origin.
    muzzle.GetTransform().SetLocalRotation(FromToRotation(kUp, kLanding - kMuzzle));
    Playroom::AddScenery(muzzle, "cleaning/nozzle", Vec3(0), 0.62f);

    ParticleSystem& jet = Effects::Add(muzzle, Effects::WaterJet(), Vec3(0), 0.6f);
    auto& behaviour = holder.Add<WaterJetToolBehaviour>({
        .tool = {tool.GetTransform(), 22},
        .waterJetParticle = jet,
        .paintRadius = 0.34f,
        .movementLayer = MaskOf(kDragReferenceLayer),
        .propLayer = MaskOf(kPropLayer),
        .defaultToolPoint = kRest,
    });
    Routines::Start(behaviour, Hiss(behaviour));
    behaviour.Completed.Subscribe(root, [] { AudioController::PlayEffect("chime"); });
    return behaviour;
}

}  // namespace

void BuildCleaningLevel(GameObject& root) {
    AddBathroom(root);
    root.Add<FidgetCleaningLevelBehaviour>({
        .fidgets = {Fidget("toys/rainbow"), Fidget("toys/heart"), Fidget("toys/flower_spinner"),
                    Fidget("toys/butterfly_popit"), Fidget("toys/apple")},
        .tool = AddWaterJet(root),
    });
}
