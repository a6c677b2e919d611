/*
 * Spawns drops and remembers those in the air, so that the end of the pour can reach exactly
 * these.
 */
#include "game/minigames/soap/PopItSoapPotBehaviour.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "game/minigames/soap/PopItSoapLiquidBehaviour.h"

namespace {

bool IsFalling(const Ref<PopItSoapLiquidBehaviour>& drop) {
    return drop && !drop->HasLanded();
}

}  // namespace

void PopItSoapPotBehaviour::InstantiateLiquid() {
    GameObject& drop = Scene::Instantiate(
        "Drop", _setup.drop,
        {.parent = GetTransform().Parent(), .position = _setup.pouringPoint->Position(), .rotation = kNoRotation});
    // Pruning at each spawn keeps the list from growing over a long pour.
    std::erase_if(_falling, std::not_fn(IsFalling));
    if (const auto liquid = drop.Get<PopItSoapLiquidBehaviour>()) _falling.push_back(liquid);
}

void PopItSoapPotBehaviour::StopPouring() {
    // The member is emptied first, so listeners cannot disturb the loop.
    for (const Ref<PopItSoapLiquidBehaviour>& drop : std::exchange(_falling, {})) {
        if (IsFalling(drop)) drop->CutOff();
    }
}
