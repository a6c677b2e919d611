/*
 * Drags one item a call into the match box, and does nothing while the game is collecting. The
 * finger is held until the item is over the box, then released.
 */
#include <algorithm>

#include "app/bot/Moves.h"
#include "app/remote/Driver.h"
#include "game/minigames/match/MatchBoxBehaviour.h"
#include "game/minigames/match/MatchFidgetController.h"
#include "game/minigames/match/SelectibleItemBehaviour.h"

void PlayMatch(Driver& driver) {
    const auto game = Scene::Find<MatchFidgetController>();
    if (!game || game->IsCollecting()) return;

    // The highest first, as it may lie on another.
    const auto waiting = game->Sides().left;
    Ref<SelectibleItemBehaviour> next;
    const auto height = [](const auto& item) { return item->GetTransform().Position().y; };
    for (const auto& item : game->SpawnedItems()) {
        // With an item waiting in the left side, only another of its type will do; with none
        // waiting, any type may start a pair.
        if (!item->CanBePicked() || item == waiting || (waiting && item->Type() != waiting->Type())) continue;
        if (!next || height(item) > height(next)) next = item;
    }
    if (!next) return;

    driver.Down(Driver::OnScreen(next->GetTransform().Position()));
    // Aims one step above the box, not at its centre.
    driver.Glide(Driver::OnScreen(game->MatchBox().GetTransform().Position() + kUp), 0.3f);
    driver.Wait(0.1f);
    driver.Up();
    driver.Wait(0.35f);
}
