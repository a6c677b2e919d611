#pragma once

#include "engine/scene/Component.h"

/// How a deal stands for the player.
enum class TradeResult { Good, Neutral, Bad };

/// The marks on a meter's scale, in rising order.
struct MeterScale {
    float worst = 0;
    float bad = 0;      ///< The bad zone ends here.
    float neutral = 0;  ///< The neutral zone ends here.
    float best = 0;
};

/// One style of the trade meter. Its needle rests in the middle for an even trade, and reaches an end when the player
/// gives half as much again as they get, or half of it.
class TradeIndicatorElement : public Component {
public:
    struct Setup {
        Ref<Transform> needle;
        MeterScale scale;
    };

    explicit TradeIndicatorElement(Setup setup) : _setup(std::move(setup)) {}

    void Enable();
    void Disable();
    void UpdateVisuals(int totalPlayerValue, int totalOpponentValue);
    void ResetVisuals() { MoveNeedle(RestPosition()); }
    /// By where the needle is going, not where it is.
    TradeResult GetTradeResult() const;

protected:
    virtual float RestPosition() const = 0;
    virtual void MoveNeedle(float position) = 0;

    Setup _setup;

private:
    float _position = 0;
};

/// A needle that swings; its scale is in degrees.
class ArcTradeIndicator : public TradeIndicatorElement {
public:
    using TradeIndicatorElement::TradeIndicatorElement;

private:
    float RestPosition() const override { return (_setup.scale.worst + _setup.scale.best) / 2; }
    void MoveNeedle(float position) override;
};

/// A needle that slides up and down; its scale is its local height.
class LinearTradeIndicator : public TradeIndicatorElement {
public:
    using TradeIndicatorElement::TradeIndicatorElement;

private:
    float RestPosition() const override { return 0; }
    void MoveNeedle(float position) override;
};
