#pragma once

#include "game/ui/trade/TradeIndicatorElement.h"
#include "sdk/runtime/SingletonBehaviour.h"

class TradingController;

/// The trade meter: weighs what both sides have put down. Outside a trading level it switches itself off.
class TradeIndicator : public SingletonBehaviour<TradeIndicator> {
public:
    struct Setup {
        Ref<TradeIndicatorElement> arc;
        Ref<TradeIndicatorElement> linear;
    };

    explicit TradeIndicator(Setup setup) : _setup(std::move(setup)), _activeIndicator(_setup.linear) {}

    /// With the result before and the result now.
    static Event<TradeResult, TradeResult>& TradeResultChanged();
    static bool ShowIndicator();

    TradeResult GetResult() const { return _tradeResult; }
    /// Back to neutral, without an event.
    void Reset();

private:
    void OnEnable() override;
    void ChooseStyle();
    void OnPropPlaced();

    Setup _setup;
    Ref<TradeIndicatorElement> _activeIndicator;
    Ref<TradingController> _referee;
    TradeResult _tradeResult = TradeResult::Neutral;
};
