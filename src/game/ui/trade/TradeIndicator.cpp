/*
 * Judges a trade from the values on both sides and announces when the verdict changes. When first
 * enabled in a trading level it subscribes to the referee. A placed prop then moves the needle of
 * the chosen style and re-reads the result from it, while a rejection or an exchange goes back to
 * neutral.
 */
#include "game/ui/trade/TradeIndicator.h"

#include "engine/core/Slot.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/trading/BarvonneLevelBehaviour.h"
#include "game/trading/TradingController.h"

namespace {

struct TradeIndicatorEvents {
    Event<TradeResult, TradeResult> resultChanged;
};

}  // namespace

Event<TradeResult, TradeResult>& TradeIndicator::TradeResultChanged() {
    return Slot<TradeIndicatorEvents>().resultChanged;
}

bool TradeIndicator::ShowIndicator() {
    return BarvonneLevelBehaviour::IsCurrent();
}

void TradeIndicator::OnEnable() {
    GameController::DoAfterInitialized(this, [this] { ChooseStyle(); });
    if (!ShowIndicator()) return GetObject().SetActive(false);
    // A held referee means the handlers are in place, so reopening the meter neither resets it nor
    // subscribes again.
    if (_referee) return;

    // A lost level leaves the needle where its last trade stood.
    Reset();
    _referee = TradingController::Instance();
    _referee->PropPlaced.Subscribe(this, &TradeIndicator::OnPropPlaced);
    _referee->TradeRejected.Subscribe(this, &TradeIndicator::Reset);
    _referee->Exchanged.Subscribe(this, &TradeIndicator::Reset);
    // Catches up with props that were put down before the subscription existed.
    OnPropPlaced();
}

void TradeIndicator::ChooseStyle() {
    _activeIndicator = GameConfig::LinearIndicatorEnabled() ? _setup.linear : _setup.arc;
    _setup.arc->Disable();
    _setup.linear->Disable();
    _activeIndicator->Enable();
}

void TradeIndicator::Reset() {
    _activeIndicator->ResetVisuals();
    _tradeResult = TradeResult::Neutral;
}

void TradeIndicator::OnPropPlaced() {
    const auto [playerProps, opponentProps] = _referee->GetPropCounts();
    // With one side empty there is nothing to compare, so the needle and the result stay as they
    // were.
    if (playerProps == 0 || opponentProps == 0) return;
    _activeIndicator->UpdateVisuals(_referee->GetPlayerValue(), _referee->GetOpponentValue());
    // The needle must be updated first, since the result comes from its target. The old result is
    // kept for the comparison, and an unchanged one raises nothing.
    const TradeResult previous = std::exchange(_tradeResult, _activeIndicator->GetTradeResult());
    if (previous != _tradeResult) TradeResultChanged().Raise(previous, _tradeResult);
}
