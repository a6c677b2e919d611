/*
 * Taps the first broken, idle item that lies between 0.3 and 0.7 of the screen's width, one a
 * call. When none is there, it does nothing and a later call looks again.
 */
#include "app/bot/Moves.h"
#include "app/remote/Driver.h"
#include "game/minigames/burn/BurnableItemBehaviour.h"
#include "game/minigames/burn/PickObjectBehaviour.h"

void PlayBurn(Driver& driver) {
    const auto game = Scene::Find<PickObjectBehaviour>();
    if (!game) return;
    for (const auto& item : game->WeedsInScene()) {
        if (!item || !item->IsBroken() || !item->IsIdle()) continue;
        const Vec2 point = Driver::OnScreen(item->GetTransform().Position());
        if (std::abs(point.x / kScreenSize.x - 0.5f) < 0.2f) return driver.Tap(point);
    }
}
