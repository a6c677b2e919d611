/*
 * Keeps the room's on or off state and decides where a run begins. Awake hides the room, and
 * Initialize then either waits for a level to start or, with the feature disabled in GameConfig,
 * shuts the room down for good.
 */
#include "game/meta/room/MetaGameController.h"

#include "game/data/GameConfig.h"
#include "game/flow/InGameController.h"
#include "game/foundation/LateInitializeHelper.h"
#include "game/meta/room/MetaGameBehaviour.h"
#include "game/meta/room/MetaGameButtonElement.h"
#include "game/trading/BarvonneLevelBehaviour.h"

void MetaGameController::ToggleMetaGame(bool active) {
    _setup.metaGameBehaviour->Activate(active);
    _isMetaGameActive = active;
}

void MetaGameController::Awake() {
    ToggleMetaGame(false);
    LateInitializeHelper::DoAfterLateInitialize(this, [this] { Initialize(); });
}

void MetaGameController::Initialize() {
    if (GameConfig::MetaGameEnabled()) {
        LevelBehaviour::Started().Subscribe(this, &MetaGameController::OnLevelStarted);
        return;
    }
    // The settings may come late, with the player in the room already.
    if (_isMetaGameActive) _setup.metaGameButton->TurnBack();
    ToggleMetaGame(false);
    _setup.metaGameBehaviour->GetObject().SetActive(false);
}

void MetaGameController::OnLevelStarted() {
    // A tutorial level keeps the subscription, so the decision passes on to the next level that
    // starts.
    if (InGameController::Instance()->IsTutorialLevel()) return ToggleMetaGame(false);
    // The first level that is no tutorial settles the matter, and later starts no longer move the
    // player.
    LevelBehaviour::Started().UnsubscribeAll(this);
    // Called directly rather than through Activate or Deactivate, so no cross-fade is begun.
    BarvonneLevelBehaviour::IsCurrent() ? _setup.metaGameButton->Switch() : _setup.metaGameButton->TurnBack();
}
