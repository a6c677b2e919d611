#include "app/bot/Moves.h"
#include "app/remote/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/minigames/cleaning/FidgetBehaviour.h"
#include "game/minigames/trim/ScissorsTool.h"
#include "game/minigames/trim/WeedOnPlantBehaviour.h"
#include "game/minigames/trim/WeedPlantBehaviour.h"

namespace {

constexpr Vec2 kMiddle{540, 800};

/// Rubs to and fro about a point, faster in the middle as a hand would.
void Rub(Driver& driver, Vec2 center, float reach, int frames) {
    for (int frame = 0; frame < frames; ++frame) driver.Move(center + Vec2(reach * std::sin(frame * 0.21f), 0));
}

}  // namespace

void PlayCleaning(Driver& driver) {
    const Ref<FidgetBehaviour> toy = Scene::Find<FidgetBehaviour>();
    if (!toy) return;
    driver.Down(kMiddle);
    for (int spot = 0; spot < 6; ++spot) {
        const Vec3 dirt = toy->Renderer().GetTransform().TransformPoint(Vec3(toy->Dirt().FirstDirtyPlace(), 0));
        Rub(driver, Driver::OnScreen(dirt) - BaseTool::kFingerOffset, 90, 24);
    }
    driver.Up();
}

void PlayTrim(Driver& driver) {
    constexpr float kScissorsSpeed = 3;  // Units a second.
    constexpr Vec2 kBlades{0, 0.4f};
    const Ref<WeedPlantBehaviour> plant = Scene::Find<WeedPlantBehaviour>();
    if (!plant || plant->Weeds().empty()) return;

    // The plant turns, so it is enough to wait in front of it at a weed's height.
    const Vec2 goal{0, plant->Weeds().front()->GetTransform().Position().y};
    const Vec2 way = goal - kBlades - Vec2(Scene::Find<ScissorsTool>()->ToolTransform().Position());
    driver.Down(kMiddle);
    driver.Glide(kMiddle + way * 100.0f, glm::length(way) / kScissorsSpeed);
    driver.Wait(1);
    driver.Up();
}

void PlayGrating(Driver& driver) {
    driver.Down(kMiddle);
    Rub(driver, kMiddle, 220, 60);
    driver.Up();
}
