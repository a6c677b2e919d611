#pragma once

#include <string>

#include "engine/core/Lifetime.h"

inline constexpr const char* kTradeLevel = "Trade";
inline constexpr const char* kTutorialLevel = "Tutorial";

/// Tells which level to load for a player level, once the tutorial has been played.
class BaseLevelController : public Tracked {
public:
    virtual ~BaseLevelController() = default;

    virtual std::string GetNextLevel(int /*playerLevel*/) { return kTradeLevel; }
};
