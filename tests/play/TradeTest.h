#pragma once

#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/data/PropData.h"
#include "game/flow/LevelBehaviour.h"
#include "game/props/ResourcesController.h"
#include "game/trading/BaseButtonBehaviour.h"
#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TradingController.h"
#include "play/PlayTest.h"

/// A test at the table of a trading level, with a record of what happens there.
class TradeTest : public PlayTest {
protected:
    /// Launches into a trading level and waits for the player's first turn.
    void SitDown(const std::string& settingChanges = "{}", const Action& prepare = {});
    /// Likewise, but the opponent sits its turns out, so that the test can speak for both sides.
    void SitDownAlone(const std::string& settingChanges = "{}");
    bool AwaitTurn(float seconds = 15);

    /// Tells the referee of a toy of that worth, as if it had been let go over that side's half.
    PropBehaviour& Put(CharacterBehaviour& side, int value);
    /// Drags the tray's first free card to the table.
    void DragCard();
    /// Has the player place a toy, the opponent answer with one, and the in-game panel open.
    void OpenTrade();
    static int OwnedCount();

    Ref<TradingController> referee;
    Ref<PlayerBehaviour> player;
    Ref<OpponentBehaviour> opponent;
    std::vector<TradeActionType> decisions;  ///< The opponent's.
    std::vector<float> exchanges;            ///< The profit ratio of each.
    std::vector<bool> outcomes;              ///< Of levels.
};
