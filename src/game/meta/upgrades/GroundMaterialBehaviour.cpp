/*
 * Once the game is initialised, hides its object if the meta game is enabled and picks the mesh's
 * material by the white-table setting.
 */
#include "game/meta/upgrades/GroundMaterialBehaviour.h"

#include "engine/scene/GameObject.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"

void GroundMaterialBehaviour::Awake() {
    GameController::DoAfterInitialized(this, [this] {
        if (GameConfig::MetaGameEnabled()) GetObject().SetActive(false);
        _setup.meshRenderer->SetMaterial(GameConfig::WhiteTableEnabled() ? _setup.underWhiteTable : _setup.normal);
    });
}
