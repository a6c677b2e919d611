/*
 * Sets up the tutorial level on top of the base level: it opens the in-game panel, deals the props
 * and records the tutorial as played once its trade has gone through.
 */
#include "game/trading/TutorialLevelBehaviour.h"

#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/props/ResourcesController.h"
#include "game/trading/TradingController.h"
#include "game/trading/TutorialCharacters.h"
#include "game/ui/panels/InGamePanelParams.h"

void TutorialLevelBehaviour::Initialize(Action onInitialized) {
    OpenInGamePanel(InGamePanelParams(true));
    BarvonneLevelBehaviour::Initialize(std::move(onInitialized));
}

void TutorialLevelBehaviour::Configure() {
    BarvonneLevelBehaviour::Configure();
    // Works in two stages: the approval only arms the second subscription, and the exchange saves
    // the flag. An approval that is not followed by an exchange leaves the tutorial unplayed.
    TutorialPlayerBehaviour::TutorialCompleted().SubscribeOnce(this, [this] {
        TradingController::Instance()->Exchanged.SubscribeOnce(this, [] { PlayerData::SetTutorialPlayed(true); });
    });
}

void TutorialLevelBehaviour::SetProps() {
    const auto resources = ResourcesController::Instance();
    if (GameController::TabSystemEnabled()) {
        // With tabs, both sides are dealt from the same pack. Otherwise the opponent's pack is
        // looked up by its GUID and must exist, while the player brings the props already owned.
        const Inventory pack = resources->GetTabSystemTutorialPropPack();
        SpawnOpponentProps(pack);
        SpawnPlayerProps(pack);
    } else {
        SpawnOpponentProps(resources->GetPropPack(_opponentPropPack)->Props());
        SpawnPlayerProps(OwnedProps());
    }
}
