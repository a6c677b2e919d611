/*
 * Runs trades as a cycle: the table lands, a trade opens, actions pass the turn back and forth,
 * and two approvals or a rejection close it. Each side's last action is stored before the turn
 * passes, and the stored pair decides whether a deal is closed. An approved trade goes through
 * profit count, exchange and goal check, which either finishes the level or starts the next trade.
 * Beside this runs an idle timer under one key, restarted by input and new trades and stopped once
 * the level is ending. Steps that must wait for the opponent go through WhenCharactersReady.
 */
#include "game/trading/TradingController.h"

#include "engine/core/Log.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/data/PropData.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/flow/InterstitialController.h"
#include "game/flow/LevelBehaviour.h"
#include "game/foundation/InputController.h"
#include "game/props/slider/PropSliderItemElement.h"
#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TableBehaviour.h"
#include "game/trading/TableFallBehaviour.h"
#include "game/ui/panels/InGamePanelParams.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

const std::string kBoringRoutineKey = "_boringRoutineKey";
constexpr float kFirstTradeDelay = 0.8f;
constexpr float kTableTurnDuration = 1;
constexpr float kSulkDuration = 2;

// Adds first and cuts once, so fractions are not lost prop by prop: 2.6 and 2.6 give 5, not 4. An
// empty side is worth 0.
int ValueOf(const PropList& props) {
    double sum = 0;  // Prices are remote, and a sum of them need not fit an int.
    for (const auto& prop : props) sum += prop->Data().GetValue();
    return TruncateToInt(sum);
}

// Returns pointers into the props, not copies. The data must outlive the result, which the
// table-turn callbacks hold until the second half-turn is over.
std::vector<const PropData*> DataOf(const PropList& props) {
    std::vector<const PropData*> data;
    for (const auto& prop : props) data.push_back(&prop->Data());
    return data;
}

}  // namespace

// These two subscriptions are not dropped in OnDisable, so the end of the level is still noted
// while the component is disabled. The event is the level's own, not this class's member of the
// same name.
void TradingController::OnAwake() {
    TableFallBehaviour::Completed().Subscribe(this, &TradingController::OnTableLanded);
    LevelBehaviour::LevelEndStarted().Subscribe(this, [this] {
        _levelEnding = true;
        StopBoringRoutine();
    });
}

// A drag counts as activity for as long as it lasts, so its start stops the idle timer and the
// drop starts it again from zero.
void TradingController::OnEnable() {
    InputController::PointerUp().Subscribe(this, &TradingController::RestartBoringRoutine);
    PropSliderItemElement::Dropped().Subscribe(this, &TradingController::RestartBoringRoutine);
    PropSliderItemElement::Clicked().Subscribe(this, &TradingController::RestartBoringRoutine);
    PropSliderItemElement::DragStarted().Subscribe(this, &TradingController::StopBoringRoutine);
    RestartBoringRoutine();
}

void TradingController::OnDisable() {
    InputController::PointerUp().UnsubscribeAll(this);
    PropSliderItemElement::Dropped().UnsubscribeAll(this);
    PropSliderItemElement::Clicked().UnsubscribeAll(this);
    PropSliderItemElement::DragStarted().UnsubscribeAll(this);
    StopBoringRoutine();
}

int TradingController::GetPlayerValue() const {
    return ValueOf(_propsPlacedByPlayer);
}

int TradingController::GetOpponentValue() const {
    return ValueOf(_propsPlacedByOpponent);
}

// Needs at least one star ratio, since the maximum of an empty range is undefined. With ratios of
// 0.5, 1 and 1.5 the goal is 1.5.
float TradingController::GetLevelCompleteRatio() const {
    return std::ranges::max(GameController::Instance()->StarRatioData());
}

// Created on first use and kept for the controller's lifetime. FinishLevel resets it in place, so
// references handed out stay valid.
IProfitRatioCalculator& TradingController::ProfitRatioCalculator() {
    if (!_profitRatioCalculator) _profitRatioCalculator = std::make_unique<ValuationProfitCalculator>();
    return *_profitRatioCalculator;
}

// Asks the opponent alone; nothing that waits on this waits for the player's hand.
bool TradingController::CheckIfCharactersReady() const {
    return _setup.opponent->IsReady();
}

bool TradingController::IsPlayersTurn() const {
    return _tradeOpen && !_levelEnding && _turnOwner == _setup.player;
}

void TradingController::WhenCharactersReady(Action action) {
    CoroutineController::DoAfterCondition(
        this, [this] { return CheckIfCharactersReady(); }, std::move(action));
}

void TradingController::OnTableLanded() {
    // Every trade begins by handing the turn over, so this lets the player open.
    _turnOwner = _setup.opponent;
    CoroutineController::DoAfterGivenTime(this, kFirstTradeDelay, [this] { StartNewTrade(); });
}

// The lists are cleared here and nowhere else, so props must have been picked up or exchanged
// before this call. With the opponent ready, the trade opens inside the call, and the events of
// its first turn are raised before it returns.
void TradingController::StartNewTrade() {
    if (_levelCompleted) return;
    _lastPerformedActionByOpponent = _lastPerformedActionByPlayer = TradeActionType::None;
    _propsPlacedByOpponent.clear();
    _propsPlacedByPlayer.clear();
    InterstitialController::StartInterstitialCooldown();
    RestartBoringRoutine();
    if (CheckIfCharactersReady()) {
        OpenTrade();
    } else {
        WhenCharactersReady([this] { OpenTrade(); });
    }
}

// The trade is marked open before the events are raised, because a listener that approves,
// requests or rejects at once would otherwise be ignored. As the turn is handed over first, the
// side that did not have the last turn opens the new trade.
void TradingController::OpenTrade() {
    _tradeOpen = true;
    HandTurnOver();
    NewTradeStarted.Raise(*_turnOwner);
    TurnStarted.Raise(*_turnOwner);
}

// Needs a turn owner, which OnTableLanded provides. TurnEnded still names the side that acted,
// together with the action it has just stored, so it has to come before the handover.
void TradingController::NextTurn() {
    if (_levelCompleted) return;
    TurnEnded.Raise(*_turnOwner, LastActionOf(*_turnOwner));
    HandTurnOver();
    TurnStarted.Raise(*_turnOwner);
}

void TradingController::HandTurnOver() {
    if (_turnOwner == _setup.player) {
        _turnOwner = _setup.opponent;
    } else {
        _turnOwner = _setup.player;
    }
}

// Returns a reference so that callers can write the action as well as read it. Any character other
// than the player counts as the opponent.
TradeActionType& TradingController::LastActionOf(const CharacterBehaviour& character) {
    return &character == _setup.player.Get() ? _lastPerformedActionByPlayer : _lastPerformedActionByOpponent;
}

// The prop joins its side's list before PropPlaced is raised, so listeners that ask for values or
// counts find it included. Placing always ends the turn.
void TradingController::PlaceProp(CharacterBehaviour& character, PropBehaviour& prop) {
    (&character == _setup.player.Get() ? _propsPlacedByPlayer : _propsPlacedByOpponent).emplace_back(prop);
    LastActionOf(character) = TradeActionType::Place;
    PropPlaced.Raise(character, prop.Data());
    NextTurn();
}

void TradingController::RequestProp(CharacterBehaviour& character) {
    if (!_tradeOpen) return;
    LastActionOf(character) = TradeActionType::Request;
    NextTurn();
}

void TradingController::ApproveTrade(CharacterBehaviour& character) {
    if (!_tradeOpen) return;
    LastActionOf(character) = TradeActionType::Approve;
    // This side has just been set to Approve, so equal actions mean that both approve. An approval
    // lasts until its side acts again: if the player approves, the opponent places and the player
    // approves again, the pair is Approve and Place, and the turn passes on.
    if (_lastPerformedActionByPlayer == _lastPerformedActionByOpponent) {
        TradeApprovedByBothPlayers();
    } else {
        NextTurn();
    }
}

// Takes one of two ways. With an interstitial ready, the opponent sulks for two seconds and the
// level finishes as lost; the props stay put and TradeRejected is not raised. Otherwise each side
// takes its props back, which has to happen before StartNewTrade empties the lists.
void TradingController::RejectTrade(CharacterBehaviour&) {
    if (!_tradeOpen) return;
    _tradeOpen = false;
    if (InterstitialController::IsInterstitialReady()) {
        _setup.opponent->ShowEmoji(EmojiTypes::YouAreBoring);
        CoroutineController::DoAfterGivenTime(this, kSulkDuration, [this] {
            StopBoringRoutine();
            FinishLevel(false);
        });
        return;
    }
    TakeOwnProps();
    StartNewTrade();
    TradeRejected.Raise();
}

void TradingController::TakeOwnProps() {
    if (!_propsPlacedByPlayer.empty()) _setup.player->PickProps(_propsPlacedByPlayer, false);
    if (!_propsPlacedByOpponent.empty()) _setup.opponent->PickProps(_propsPlacedByOpponent, false);
}

// The profit is counted once, before any prop moves, and the same data serves both the early
// LevelEndStarted and the final TestLevelEnd. It is captured by value because the callbacks run
// after this method has returned.
void TradingController::TradeApprovedByBothPlayers() {
    _tradeOpen = false;
    StopBoringRoutine();
    const TradeExchangeData data = CalculateTradeProfitRatio();
    if (CheckLevelEnd(data)) LevelEndStarted.Raise();

    if (!GameConfig::TableTurnEnabled()) {
        ExchangeProps(data);
        TestLevelEnd(data);
        return;
    }
    // Out of the hands of physics, the props ride along with the table.
    ToggleKinematicOfAllPlacedProps(true);
    // The first half-turn carries each side's props across to the other. The table turns back only
    // when the opponent is ready again after picking up, and only then is the level tested.
    TableBehaviour::Rotate180(kTableTurnDuration, this, [this, data] {
        ToggleKinematicOfAllPlacedProps(false);
        ExchangeProps(data);
        WhenCharactersReady([this, data] {
            TableBehaviour::Rotate180(kTableTurnDuration, this, [this, data] { TestLevelEnd(data); });
        });
    });
}

void TradingController::ToggleKinematicOfAllPlacedProps(bool kinematic) {
    for (const auto& prop : _propsPlacedByOpponent) prop->ToggleKinematic(kinematic);
    for (const auto& prop : _propsPlacedByPlayer) prop->ToggleKinematic(kinematic);
}

// The lists still hold the props afterwards; StartNewTrade empties them. The flag is true for
// props that change sides and false in TakeOwnProps.
void TradingController::ExchangeProps(const TradeExchangeData& data) {
    _setup.player->PickProps(_propsPlacedByOpponent, true);
    _setup.opponent->PickProps(_propsPlacedByPlayer, true);
    Exchanged.Raise(data);
}

TradeExchangeData TradingController::CalculateTradeProfitRatio() {
    _lastTradePlayerProfitRatio = ProfitRatioCalculator().CalculateProfitRatio(static_cast<float>(GetPlayerValue()),
                                                                               static_cast<float>(GetOpponentValue()));
    return {DataOf(_propsPlacedByPlayer), DataOf(_propsPlacedByOpponent), _lastTradePlayerProfitRatio};
}

// Any one condition is enough. TutorialLevelBehaviour may set the tutorial-played flag on
// Exchanged, between the two checks of one trade, so that flag alone cannot carry a win through to
// TestLevelEnd.
bool TradingController::CheckLevelEnd(const TradeExchangeData& data) const {
    return data.PlayerProfitRatio >= GetLevelCompleteRatio() || !PlayerData::TutorialPlayed() ||
           InGameController::Instance()->IsTutorialLevel() || GameConfig::ForceLevelEnd();
}

bool TradingController::CheckIfLevelWillEnd(Ref<CharacterBehaviour> presser) {
    if (presser == _setup.player && _lastPerformedActionByOpponent != TradeActionType::Approve) return false;
    if (presser == _setup.opponent && _lastPerformedActionByPlayer != TradeActionType::Approve) return false;
    if (CheckLevelEnd(CalculateTradeProfitRatio())) LevelWillEnd.Raise();
    return true;
}

void TradingController::TestLevelEnd(const TradeExchangeData& data) {
    if (CheckLevelEnd(data)) {
        FinishLevel(true);
    } else {
        StartNewTrade();
    }
}

// The level counts as completed only once the opponent is ready. From then on StartNewTrade and
// NextTurn do nothing.
void TradingController::FinishLevel(bool success) {
    WhenCharactersReady([this, success] {
        ProfitRatioCalculator().Reset();
        _levelCompleted = true;
        TradeGoalReached.Raise(success);
    });
}

Routine TradingController::BoringRoutine() {
    if (!GameConfig::NewInterstitialSystemEnabled() || !ZorbGm::IsInitialized()) co_return;

    co_await Wait::Seconds(InterstitialController::InterstitialCooldown() / 3);
    Nav::Panel().ChangePanel(std::make_shared<InGamePanelParams>(true));
    co_await Wait::Seconds(0.1f);
    _setup.opponent->ShowEmoji(EmojiTypes::AreYouThere);
    Log::Info("Are you there!");

    co_await Wait::Seconds(InterstitialController::InterstitialCooldown() / 3);
    _setup.opponent->ShowEmoji(EmojiTypes::Heey);

    const auto interstitialIsReady = [] { return InterstitialController::IsInterstitialReady(); };
    co_await Wait::Until(interstitialIsReady);
    Log::Info("You are boring!");
    const auto noPopupIsOpen = [] { return !Nav::Popup().ActivePopupView(); };
    co_await Wait::Until(noPopupIsOpen);

    if (CheckLevelEnd(CalculateTradeProfitRatio())) {
        LevelWillEnd.Raise();
    } else {
        RejectTrade(*_setup.opponent);
    }
}

// Stops the old run first, so the waits count again from the latest activity and two runs never
// share the key.
void TradingController::RestartBoringRoutine() {
    StopBoringRoutine();
    // The routine opens the in-game panel, which must never take the place of the level's result or of the room.
    if (_levelEnding || !IsActiveAndEnabled()) return;
    CoroutineController::StartCoroutine(this, BoringRoutine(), kBoringRoutineKey);
}

void TradingController::StopBoringRoutine() {
    if (CoroutineController::IsCoroutineRunning(kBoringRoutineKey))
        CoroutineController::StopCoroutine(kBoringRoutineKey);
}
