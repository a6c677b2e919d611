#pragma once

#include <memory>
#include <vector>

#include "game/data/TradeExchangeData.h"
#include "game/trading/ProfitCalculators.h"
#include "game/trading/TradeActionType.h"
#include "sdk/runtime/SingletonBehaviour.h"

class CharacterBehaviour;
class OpponentBehaviour;
class PlayerBehaviour;
class PropBehaviour;
class PropData;

using PropList = std::vector<Ref<PropBehaviour>>;

/// The referee of the table. Both sides report what they do; it passes the turn, hands the props back or over, and
/// tells when the level's goal is reached. It lives and dies with its level.
class TradingController : public SingletonBehaviour<TradingController> {
public:
    struct Setup {
        Ref<PlayerBehaviour> player;
        Ref<OpponentBehaviour> opponent;
    };

    explicit TradingController(Setup setup) : _setup(std::move(setup)) {}

    void PlaceProp(CharacterBehaviour& character, PropBehaviour& prop);
    // Between two trades, these three are ignored.
    void ApproveTrade(CharacterBehaviour& character);
    void RequestProp(CharacterBehaviour& character);
    void RejectTrade(CharacterBehaviour& character);
    /// Whether the presser's approval would close the deal. If so, the trade's profit is counted now as well as at the
    /// exchange, and `LevelWillEnd` is raised if it reaches the goal.
    bool CheckIfLevelWillEnd(Ref<CharacterBehaviour> presser);

    int GetPlayerValue() const;
    int GetOpponentValue() const;
    /// The player's first, then the opponent's.
    std::pair<int, int> GetPropValues() const { return {GetPlayerValue(), GetOpponentValue()}; }
    std::pair<int, int> GetPropCounts() const { return {_propsPlacedByPlayer.size(), _propsPlacedByOpponent.size()}; }
    const PropList& PropsPlacedByPlayer() const { return _propsPlacedByPlayer; }
    const PropList& PropsPlacedByOpponent() const { return _propsPlacedByOpponent; }
    /// The level's goal: its highest star ratio.
    float GetLevelCompleteRatio() const;
    float LastTradePlayerProfitRatio() const { return _lastTradePlayerProfitRatio; }
    IProfitRatioCalculator& ProfitRatioCalculator();
    Ref<PlayerBehaviour> Player() const { return _setup.player; }
    Ref<OpponentBehaviour> Opponent() const { return _setup.opponent; }
    bool CheckIfCharactersReady() const;
    bool IsTradeOpen() const { return _tradeOpen; }
    TradeActionType LastActionOfOpponent() const { return _lastPerformedActionByOpponent; }
    /// A trade is open and it is the player who is to act.
    bool IsPlayersTurn() const;

    Event<CharacterBehaviour&> NewTradeStarted;  ///< With the side that opens it.
    Event<> TradeRejected;                       ///< After the next trade has been set up.
    Event<bool> TradeGoalReached;                ///< The table is done; true if the level is won.
    Event<const TradeExchangeData&> Exchanged;
    Event<> LevelEndStarted;  ///< An approved trade is about to win the level.
    Event<> LevelWillEnd;     ///< The trade on the table would win it.
    Event<CharacterBehaviour&, const PropData&> PropPlaced;
    Event<CharacterBehaviour&> TurnStarted;
    Event<CharacterBehaviour&, TradeActionType> TurnEnded;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTableLanded();
    void StartNewTrade();
    void OpenTrade();
    void NextTurn();
    void HandTurnOver();
    TradeActionType& LastActionOf(const CharacterBehaviour& character);
    void WhenCharactersReady(Action action);

    void TakeOwnProps();
    void TradeApprovedByBothPlayers();
    void ToggleKinematicOfAllPlacedProps(bool kinematic);
    void ExchangeProps(const TradeExchangeData& data);
    TradeExchangeData CalculateTradeProfitRatio();
    bool CheckLevelEnd(const TradeExchangeData& data) const;
    void TestLevelEnd(const TradeExchangeData& data);
    void FinishLevel(bool success);

    /// Nudges a player who does nothing, and at last gives up on the level.
    Routine BoringRoutine();
    void RestartBoringRoutine();
    void StopBoringRoutine();

    Setup _setup;
    PropList _propsPlacedByPlayer;
    PropList _propsPlacedByOpponent;
    Ref<CharacterBehaviour> _turnOwner;
    TradeActionType _lastPerformedActionByOpponent = TradeActionType::None;
    TradeActionType _lastPerformedActionByPlayer = TradeActionType::None;
    bool _tradeOpen = false;       ///< From a trade's first turn until it is approved or rejected.
    bool _levelEnding = false;     ///< The level has begun to end, for whatever reason.
    bool _levelCompleted = false;  ///< The table itself has decided it.
    float _lastTradePlayerProfitRatio = 0;
    std::unique_ptr<IProfitRatioCalculator> _profitRatioCalculator;
};
