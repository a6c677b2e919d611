/*
 * Plays the opponent's side: it chooses an answer to the player's last action and carries it out
 * with the hand. OnMyTurn takes a forced action or asks one of the Answer methods, and
 * PerformAction turns the result into a button press or a placement. The answers compare the
 * values of both sides on the table with thresholds, of which _approveDeal can fall as _turn
 * grows. _myProps is the current stock, while _ownedPropPairs remembers the starting kinds, from
 * which new props can be made when the stock has nothing suitable.
 */
#include "game/trading/OpponentBehaviour.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameConfig.h"
#include "game/data/PropData.h"
#include "game/flow/GameController.h"
#include "game/flow/InterstitialController.h"
#include "game/foundation/ListExtensions.h"
#include "game/meta/AudioController.h"
#include "game/props/ResourcesController.h"
#include "game/trading/BaseButtonBehaviour.h"
#include "game/trading/HandBehaviour.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TradingController.h"
#include "game/ui/trade/OpponentEmojiElement.h"
#include "sdk/runtime/ZorbLog.h"

using enum TradeActionType;

namespace {

constexpr ZorbLog kLog{"OpponentBehaviour", DebugLevels::Debug};
constexpr Vec3 kOutOfSight{999};

bool IsInterstitialDue() {
    return GameConfig::NewInterstitialSystemEnabled() && InterstitialController::IsInterstitialReady();
}

bool HasOpponentPlacedAnything() {
    // A total of 1 or less counts as nothing placed.
    return TradingController::Instance()->GetOpponentValue() > 1;
}

}  // namespace

OpponentBehaviour::OpponentBehaviour(Setup setup)
    : CharacterBehaviour(setup.hand),
      _approveDeal(setup.approveDeal),
      _requestProp(setup.requestProp),
      _acceptPlayerRequest(setup.acceptPlayerRequest) {}

void OpponentBehaviour::Start() {
    ToggleHand(false);
    _emojiBehaviour = Scene::Find<OpponentEmojiElement>(Search::IncludeInactive);
    GameController::DoAfterInitialized(this, [this] {
        kLog.Debug("New Calculation Mode Enabled!", "Start");
        // Has an effect only if the turn-based calculation is on; otherwise the threshold from the
        // setup stays.
        CalculateNewApproveDeal(GameConfig::AITurnBasedApproveValueBase(), 1, _turn);
    });
}

void OpponentBehaviour::Initialize(PropList myProps) {
    CharacterBehaviour::Initialize(std::move(myProps));
    // A snapshot of the starting stock. Props taken out or picked up later do not change it, so it
    // can still offer kinds that are no longer held.
    _ownedPropPairs.clear();
    for (const auto& prop : _myProps) {
        _ownedPropPairs.push_back({prop->ItemID(), static_cast<float>(prop->Data().GetValue())});
    }
}

void OpponentBehaviour::PickProps(const PropList& props, bool acceptTrade) {
    AudioController::Play(AudioOwner::TradeAccept);
    _hand->SweepProps(props, acceptTrade);
    for (const auto& prop : props) {
        // Physics is off while the hand sweeps the props away. They join the stock at once, before
        // the sweep is over.
        prop->ToggleKinematic(true);
        _myProps.push_back(prop);
    }
}

bool OpponentBehaviour::IsReady() const {
    return !_hand->Sweeping() && !_hand->Tweening();
}

void OpponentBehaviour::ToggleHand(bool state) {
    _hand->GetObject().SetActive(state);
}

Ref<Transform> OpponentBehaviour::GrabTransform() const {
    return _hand->ChosenHandGrabPoint();
}

float OpponentBehaviour::GetMaxPropValue() const {
    // Looks at the starting stock, so the result does not drop as props are placed.
    if (_ownedPropPairs.empty()) throw std::out_of_range("The opponent owns no props");
    return std::ranges::max(_ownedPropPairs, {}, &ItemIDValuePair::Value).Value;
}

void OpponentBehaviour::ShowEmoji(EmojiTypes emoji) {
    // The bubble is optional, but listeners of Said are told either way.
    if (_emojiBehaviour) _emojiBehaviour->Show(emoji);
    Said.Raise(emoji);
}

// An empty side makes a deal infinite or not a number, and the comparisons below count on that.
float OpponentBehaviour::CalculateDeal() const {
    // Above 1 the player's side is worth more. With 5 against 0 the ratio is infinite and passes
    // any finite threshold; with 0 against 0 it is not a number and fails every comparison.
    const auto [playerValue, opponentValue] = TradingController::Instance()->GetPropValues();
    const float deal = static_cast<float>(playerValue) / static_cast<float>(opponentValue);
    kLog.Debug(fmt::format("PlayerValue: {}, OpponentValue: {}, Ratio: {}", playerValue, opponentValue, deal));
    return deal;
}

float OpponentBehaviour::CalculateOpponentDeal() const {
    const auto [playerValue, opponentValue] = TradingController::Instance()->GetPropValues();
    // The inverse of CalculateDeal: 6 from the opponent against 4 from the player gives 1.5, so
    // here a low result is good for the opponent.
    const float deal = static_cast<float>(opponentValue) / static_cast<float>(playerValue);
    Log::Info(fmt::format("Calculate Deal: {}", deal));
    return deal;
}

void OpponentBehaviour::CalculateNewApproveDeal(float previousDeal, int previousTurn, int currentTurn) {
    if (!GameConfig::AITurnBasedApproveCalculation()) return;
    if (currentTurn <= 1) {
        // Turns 0 and 1 keep the value as given, so the first counted answer does not lower it.
        _approveDeal = previousDeal;
    } else if (previousTurn < currentTurn) {
        // With a base of 0.8 and a multiplier of 0.1, the threshold is 0.8 on turn 1, 0.72 on turn
        // 2 and 0.648 on turn 3. The floor at 0 covers a multiplier above 1.
        _approveDeal = std::max(0.0f, (1 - GameConfig::AITurnBasedApproveValueMultiplier()) * previousDeal);
        kLog.Debug(fmt::format("Player Value Ratio: {}", CalculateDeal()));
    }
    kLog.Debug(fmt::format("Previous Deal: {}, New Deal: {}", previousDeal, _approveDeal), "CalculateNewApproveDeal");
}

void OpponentBehaviour::IncreaseTurnAndSetNewApproveDeal() {
    kLog.Debug(fmt::format("Previous Turn: {}, New Turn: {}", _turn, _turn + 1), "IncreaseTurnAndSetNewApproveDeal");
    CalculateNewApproveDeal(_approveDeal, _turn, _turn + 1);
    ++_turn;
}

void OpponentBehaviour::OnNewTradeStarted() {
    _lastPerformedActionByMe = _lastPerformedActionByOpponent = _forcedAction = None;
    _requestCount = _turn = 0;
    // The current turn of 0 selects the branch that restores the base, undoing what the last trade
    // wore off.
    CalculateNewApproveDeal(GameConfig::AITurnBasedApproveValueBase(), 1, 0);
}

void OpponentBehaviour::OnMyTurn() {
    // A forced action is used up here and does not advance the turn count.
    if (_forcedAction != None) return PerformAction(std::exchange(_forcedAction, None));

    switch (_lastPerformedActionByOpponent) {
        case None: return PerformAction(Place);
        case Approve: return PerformAction(AnswerApproval());
        // The turn is counted before the answer is carried out, since HasLostPatience reads the
        // new number. An approval by the player does not count as a turn.
        case Request: IncreaseTurnAndSetNewApproveDeal(); return PerformAction(AnswerRequest());
        case Place: IncreaseTurnAndSetNewApproveDeal(); return PerformAction(AnswerPlacement());
        case Reject: return;
    }
}

TradeActionType OpponentBehaviour::AnswerApproval() const {
    const float deal = CalculateDeal();
    // With 7 from the player against 10, the ratio of 0.7 is turned down at a threshold of 0.72
    // and approved at 0.648. An even deal passes even if the threshold is higher.
    return deal >= 1 || deal > _approveDeal ? Approve : Request;
}

TradeActionType OpponentBehaviour::AnswerRequest() const {
    // A request met with a request ends in a refusal, so the two sides cannot go on asking each
    // other.
    if (_lastPerformedActionByMe == Request) return Reject;
    const float deal = CalculateDeal();
    // One reason is enough: a lucky draw, nothing of its own on the table yet, or a ratio that
    // reaches _requestProp.
    const bool obliges =
        Random::Value() <= _acceptPlayerRequest || !HasOpponentPlacedAnything() || deal >= _requestProp;
    return obliges ? Place : Reject;
}

TradeActionType OpponentBehaviour::AnswerPlacement() const {
    if (_lastPerformedActionByMe == Request) {
        // With a limit of 2, the opponent asks, sees a prop placed, asks again if the ratio is
        // still too high, and approves after the next placement whatever its value.
        const bool satisfied = _requestCount >= GameConfig::AIPropRequestCount() ||
                               CalculateOpponentDeal() < GameConfig::AIApproveMaxRatio();
        return satisfied ? Approve : Request;
    }
    // Without a request of its own before this, it first puts something down, and then approves
    // only an even or better deal. _approveDeal plays no part here.
    if (!HasOpponentPlacedAnything()) return Place;
    return CalculateDeal() >= 1 ? Approve : Request;
}

void OpponentBehaviour::PerformAction(TradeActionType action) {
    // Counts requests in a row, so any other action starts the count again.
    _requestCount = action == Request ? _requestCount + 1 : 0;
    switch (action) {
        case Approve:
            PressButton(Approve);
            TradingController::Instance()->CheckIfLevelWillEnd(this);
            if (GameConfig::EmojiEnabled()) ShowEmoji(EmojiTypes::Trade);
            break;
        case Request:
            PressButton(HasLostPatience() ? Reject : Request);
            // Kept quiet when an interstitial is due, even on the first turn, when the request
            // itself still goes ahead.
            if (GameConfig::EmojiEnabled() && !IsInterstitialDue()) ShowEmoji(EmojiTypes::AddMore);
            break;
        case Reject: PressButton(Reject); break;
        case Place:
            if (_myProps.empty()) return PressButton(Reject);
            DoPlace(PickPropToPlace());
            break;
        case None: break;
    }
    _lastPerformedActionByMe = action;
}

bool OpponentBehaviour::HasLostPatience() const {
    // From the second counted turn on, a due interstitial turns requests and placements into
    // rejections.
    return IsInterstitialDue() && _turn > 1;
}

void OpponentBehaviour::PressButton(TradeActionType action) {
    const Ref<BaseButtonBehaviour> button = action == Approve   ? ApproveButton
                                            : action == Request ? RequestButton
                                                                : RejectButton;
    // Press runs when the hand has finished its move, whereas Decided is raised right away, so
    // listeners hear of the choice before the button acts.
    DoPress(button, [this, button] { button->Press(*this); });
    Decided.Raise(action);
}

void OpponentBehaviour::DoPlace(Ref<PropBehaviour> prop) {
    if (HasLostPatience()) return PressButton(Reject);
    _hand->PlaceProp(*this, TakeFromStock(prop));
    Decided.Raise(Place);
}

void OpponentBehaviour::ForcePlace(float duration, float minValue) {
    // Goes straight to the hand: no patience check, no Decided event and no record of the action.
    _hand->PlaceProp(*this, TakeFromStock(PickPropWithValue(minValue)), duration);
}

void OpponentBehaviour::PlaceProp(ItemName item) {
    const auto held = std::ranges::find(_myProps, item, [](const auto& prop) { return prop->Data().Name(); });
    // A held prop is preferred. Otherwise one is made from the first kind of that name, and if
    // there is none, nothing is placed.
    if (held != _myProps.end()) return _hand->PlaceProp(*this, TakeFromStock(*held));

    for (const auto& kind : ResourcesController::Instance()->GetAllProps()) {
        if (kind.Data().Name() == item) return _hand->PlaceProp(*this, TakeFromStock(Conjure(kind.Data().ID())));
    }
}

Ref<PropBehaviour> OpponentBehaviour::PickPropToPlace() {
    return ListExtensions::GetRandomElement(_myProps);
}

Ref<PropBehaviour> OpponentBehaviour::PickPropWithValue(float minValue) {
    PropList held = _myProps;
    std::erase_if(held, [=](const auto& prop) { return static_cast<float>(prop->Data().GetValue()) < minValue; });
    // With a stock of 2, 5 and 8 and a minimum of 5, the choice is between 5 and 8. Only when
    // nothing held is worth enough is a starting kind used.
    if (!held.empty()) return ListExtensions::GetRandomElement(held);

    std::vector<ItemIDValuePair> kinds = _ownedPropPairs;
    std::erase_if(kinds, [=](const auto& kind) { return kind.Value < minValue; });
    // Needs a kind that reaches minValue, so the caller should not ask for more than
    // GetMaxPropValue returns.
    return Conjure(ListExtensions::GetRandomElement(kinds).ID);
}

PropBehaviour& OpponentBehaviour::TakeFromStock(Ref<PropBehaviour> prop) {
    // The Ref was passed by value, which matters because erasing shifts the list elements that
    // callers such as PlaceProp refer to.
    std::erase(_myProps, prop);
    prop->TakeOut();
    return *prop;
}

Ref<PropBehaviour> OpponentBehaviour::Conjure(Guid id) {
    // The new prop joins the stock so that TakeFromStock can treat it like the rest. It waits far
    // away until the hand fetches it.
    return _myProps.emplace_back(ResourcesController::Instance()->GetProp(id).Instantiate(
        {.parent = GetTransform(), .position = kOutOfSight, .rotation = kNoRotation}));
}
