#pragma once

#include <string>

#include "engine/core/Guid.h"
#include "engine/scene/Scene.h"
#include "game/data/PropEnums.h"

/// One toy of the sandbox's catalogue. The remote lists change its unlock rule for the rest of the run.
class BaseObjectData {
public:
    struct Setup {
        std::string name;  ///< What the remote lists call it; never shown.
        std::string id;
        UnlockType unlockType = UnlockType::Unlocked;
        int unlockPrice = 0;    ///< Coins.
        int rewardedCount = 1;  ///< Videos.
        std::string unlockedSprite;
        Template toy;
    };

    explicit BaseObjectData(Setup setup) : _setup(std::move(setup)) {}

    const std::string& Name() const { return _setup.name; }
    Guid ID() const { return Guid::ParseOrEmpty(_setup.id); }
    const std::string& UnlockedSprite() const { return _setup.unlockedSprite; }
    const Template& Toy() const { return _setup.toy; }

    UnlockType GetUnlockType() const { return _setup.unlockType; }
    void SetUnlockType(UnlockType type) { _setup.unlockType = type; }
    int UnlockPrice() const { return _setup.unlockPrice; }
    void SetUnlockPrice(int price) { _setup.unlockPrice = price; }
    int RewardedCount() const { return _setup.rewardedCount; }
    void SetMaxRewardedCount(int count) { _setup.rewardedCount = count; }

private:
    Setup _setup;
};
