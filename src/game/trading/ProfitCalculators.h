#pragma once

/// Adds up what the player has gained over the trades of one level.
class IProfitRatioCalculator {
public:
    virtual ~IProfitRatioCalculator() = default;

    virtual void Reset() = 0;
    /// Counts a trade, every time it is asked, and returns the level's ratio so far.
    virtual float CalculateProfitRatio(float playerTradeValue, float opponentTradeValue) = 0;
};

/// Sums each trade's gain as a share of what the player gave. Losses do not count.
class ValuationProfitCalculator : public IProfitRatioCalculator {
public:
    void Reset() override { _totalRatio = 0; }
    float CalculateProfitRatio(float playerTradeValue, float opponentTradeValue) override;

private:
    float _totalRatio = 0;  ///< Not capped.
};

/// Sums gains and losses in prop value, as a share of a set goal.
class DefaultProfitCalculator : public IProfitRatioCalculator {
public:
    explicit DefaultProfitCalculator(float requiredProfitToComplete)
        : _requiredProfitToComplete(requiredProfitToComplete) {}

    void Reset() override { _totalProfit = 0; }
    float CalculateProfitRatio(float playerTradeValue, float opponentTradeValue) override;

private:
    float _totalProfit = 0;
    float _requiredProfitToComplete;
};
