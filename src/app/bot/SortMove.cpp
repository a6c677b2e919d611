/*
 * Plays the sorting level in rounds: press the finger down, steer the pipe over each item it
 * takes, carry the load to its area and let go. When the pipe is empty and takes nothing, a round
 * only taps a colour button.
 */
#include <algorithm>

#include "app/bot/Moves.h"
#include "app/remote/Driver.h"
#include "engine/scene/Scene.h"
#include "game/minigames/sort/ItemCheckerBehaviour.h"
#include "game/minigames/sort/SortContainerJobBehaviour.h"
#include "game/minigames/sort/VacuumToolBehaviour.h"
#include "game/minigames/sort/VacuumableItemBehaviour.h"

// Works by feedback: each frame the pointer moves by what the pipe still lacks, so the pipe's
// offset from the finger does not matter. Each axis is limited to 40 a frame, so a lack of (100,
// -15) moves the pointer by (40, -15). Gives up after 45 frames. The scene must hold a vacuum
// tool.
void SteerPipe(Driver& driver, Vec3 place) {
    constexpr float kLongestStride = 40;
    const Transform& pipe = Scene::Find<VacuumToolBehaviour>()->GetTransform();
    // Taken at the pipe's own height, so that the pipe and its goal are compared on one plane.
    const Vec2 goal = Driver::OnScreen({place.x, pipe.Position().y, place.z});
    for (int frame = 0; frame < 45; ++frame) {
        const Vec2 way = goal - Driver::OnScreen(pipe.Position());
        if (glm::length(way) < 10) return;
        driver.Move(driver.Pointer() + glm::clamp(way, -kLongestStride, kLongestStride));
    }
}

void PlaySort(Driver& driver) {
    const auto job = Scene::Find<SortContainerJobBehaviour>();
    if (!job || job->IsCompleted()) return;
    const VacuumToolBehaviour& vacuum = job->Vacuum();
    const auto items = job->VacuumableItems();
    const auto takes = [&](const auto& item) { return vacuum.Takes(*item); };

    if (vacuum.VacuumedItemCount() == 0 && std::ranges::none_of(items, takes)) {
        const auto isStray = [](const auto& item) { return item->IsIdle() && !item->InCorrectArea(); };
        // Only an idle item outside its area is worth a change; otherwise the call just waits.
        if (std::ranges::any_of(items, isStray)) driver.Tap(job->Type() == ItemSelectionType::First ? "Red" : "Green");
        return;
    }

    driver.Down(kScreenSize / 2.0f);
    for (const auto& item : items) {
        // Asked again for each item, as what the pipe takes may change while it fills.
        if (!takes(item)) continue;
        SteerPipe(driver, item->GetTransform().Position());
        driver.Wait(0.1f);
    }
    if (vacuum.VacuumedItemCount() > 0) {
        SteerPipe(driver, job->Area(vacuum.VacuumedItems().front()->Type()).GetTransform().Position());
    }
    driver.Up();
    driver.Wait(1);
}
