#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/trading/ProfitCalculators.h"

/// One row of the debug panel: an action, or else a number to step up and down.
struct DebugOption {
    std::string name;
    Action action;
    std::function<double()> get;
    std::function<void(double)> set;
    double increment = 1;
    double minimum = 0;
    double maximum = 2e9;
};

/// What testers can do from the debug panel. Each option is a thin call into the game.
class DebugOptions : public Tracked {
public:
    static DebugOptions& Current();

    /// In the panel's order.
    std::vector<DebugOption> All();

    /// With the name of a number that an action has changed.
    Event<const std::string&> PropertyChanged;

private:
    void AddPlayerOptions(std::vector<DebugOption>& options);
    void AddProfitOptions(std::vector<DebugOption>& options);
    void AddAdOptions(std::vector<DebugOption>& options);
    void AddLeaderboardOptions(std::vector<DebugOption>& options);
    void AddServiceOptions(std::vector<DebugOption>& options);

    void CalculateProfit();
    void StartRewarded();
    void UpdateAbTest(int id, int group);

    ValuationProfitCalculator _calculator;
    float _playerValue = 0;
    float _opponentValue = 0;
    int _score = 0;
    bool _skinUnlocked = false;
    Subscription _adFinished{};
};
