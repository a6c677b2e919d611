/*
 * Works out a prop's counts, price and next lock from its setup, the remote configuration and the
 * economy controller. The counts depend on the current unlock type, so SetType changes what later
 * calls return.
 */
#include "game/data/PropData.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/visuals/Material.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/meta/IEconomyController.h"

namespace {

/// With none, a new player would have nothing to trade and no way on.
int FreeItemCount() {
    // A configured 0 gives 1.
    return std::max(GameConfig::FreeItemUnlockedDefaultCount().Value(), 1);
}

}  // namespace

std::shared_ptr<const Texture> PropData::Sprite() const {
    return Assets::GetSprite(_setup.model);
}

std::vector<Material> PropData::GoldMaterials() const {
    return {Material{.gold = true}};
}

UnlockType PropData::UsedUpStatus() const {
    return _setup.unlockType == UnlockType::Unlocked ? UnlockType::Coin : _setup.unlockType;
}

// Comes from rank and tier, not from the setup's own price, and needs a live GameController.
int PropData::GetValue() const {
    return GameController::Instance()->EconomyController().GetItemPrice(_setup.rank, _setup.tier);
}

int PropData::DefaultCount() const {
    switch (_setup.unlockType) {
        case UnlockType::Unlocked: return FreeItemCount();
        case UnlockType::Pack:
        case UnlockType::Coin:
        case UnlockType::Rewarded: return 0;
    }
    // Reached only by a number outside the enum.
    return _setup.defaultCount;
}

// Unlike DefaultCount, this gives coin and rewarded props a configured amount, and pack props
// their setup's count.
int PropData::IncreaseCount() const {
    switch (_setup.unlockType) {
        case UnlockType::Unlocked: return FreeItemCount();
        case UnlockType::Coin: return GameConfig::CoinItemDefaultCount();
        case UnlockType::Rewarded: return GameConfig::RewardedItemDefaultCount();
        case UnlockType::Pack: break;
    }
    return _setup.defaultCount;
}
