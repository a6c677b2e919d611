/*
 * Finds the play panel through the navigation and sets up its elements on each opening, from the
 * parameters, the game's configuration and the current level.
 */
#include "game/ui/panels/InGamePanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "sdk/navigation/Nav.h"

InGamePanel& InGamePanel::Find() {
    return *Nav::Panel().GetPanelView(GameContentTypes::kInGamePanel).As<InGamePanel>();
}

void InGamePanel::Open(const std::shared_ptr<PanelParams>& params) {
    // The cast yields null for missing parameters or those of another type, and the last fitting
    // ones are then kept, so a plain reopening shows the same elements.
    if (auto inGameParams = std::dynamic_pointer_cast<InGamePanelParams>(params)) _inGameParams = inGameParams;
    _setup.levelText->SetText("LEVEL " + ToText(PlayerData::PlayerLevel()));
    // Before any fitting parameters have come, both objects keep the state they have.
    if (_inGameParams) {
        _setup.goIndicatorPanel->SetActive(_inGameParams->activateElements);
        _setup.goProfitProgress->SetActive(_inGameParams->activateElements && !GameConfig::ProgressBarDisabled());
    }
    _setup.rewardedBubble->SetActive(GameConfig::BubbleRewardedGameEnabled() &&
                                     !InGameController::Instance()->IsTutorialLevel());
    PanelView::Open(_inGameParams ? _inGameParams : params);
}
