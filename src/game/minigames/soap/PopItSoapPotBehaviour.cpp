#include "game/minigames/soap/PopItSoapPotBehaviour.h"

void PopItSoapPotBehaviour::InstantiateLiquid() {
    Scene::Instantiate(
        "Drop", _setup.drop,
        {.parent = GetTransform().Parent(), .position = _setup.pouringPoint->Position(), .rotation = kNoRotation});
}
