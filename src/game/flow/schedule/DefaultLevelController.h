/*
 * Turns a player level into a repeating index over a list of names.
 */
#pragma once

#include <vector>

#include "game/flow/schedule/BaseLevelController.h"

/// Cycles through a fixed list, from player level 1.
class DefaultLevelController : public BaseLevelController {
public:
    explicit DefaultLevelController(std::vector<std::string> levelList) : _levelList(std::move(levelList)) {}

    std::string GetNextLevel(int playerLevel) override {
        // Rules out a modulo by zero and a negative index.
        if (_levelList.empty() || playerLevel < 1) return kTradeLevel;
        // With three names, level 5 gives 4 % 3 = 1, the second name.
        return _levelList[(playerLevel - 1) % _levelList.size()];
    }

private:
    std::vector<std::string> _levelList;
};
