#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "game/data/ItemName.h"
#include "game/data/PropEnums.h"

struct Material;
class Texture;

/// The definition of one kind of prop in one layout. The catalogue's definitions last for the run.
class PropData {
public:
    struct Setup {
        Guid id;
        ItemName name{};
        std::string nameText;
        std::string model;  ///< "toys/duck"; also names the icon.
        ItemRank rank = ItemRank::Bronze;
        int tier = 1;  ///< 1 to 3; with the rank, it sets the price.
        UnlockType unlockType = UnlockType::Unlocked;
        ::PropCategory category = ::PropCategory::Popit;
        Guid replacementId;  ///< On a classic definition, its counterpart in the tab layout.
        int defaultCount = 1;
        int defaultValue = 0;
        int price = std::numeric_limits<int>::max();
        int rewardedCount = 1;  ///< Videos needed while they are counted.
    };

    explicit PropData(Setup setup) : _setup(std::move(setup)) {}

    Guid ID() const { return _setup.id; }
    Guid ReplacementPropID() const { return _setup.replacementId; }
    ItemName Name() const { return _setup.name; }
    /// For remote lists and the log, never for the player.
    const std::string& NameText() const { return _setup.nameText; }
    ItemRank Rank() const { return _setup.rank; }
    int Tier() const { return _setup.tier; }
    ::PropCategory PropCategory() const { return _setup.category; }
    int Price() const { return _setup.price; }
    int DefaultValue() const { return _setup.defaultValue; }
    int RewardedCount() const { return _setup.rewardedCount; }

    const std::string& Model() const { return _setup.model; }
    std::shared_ptr<const Texture> Sprite() const;
    std::vector<Material> GoldMaterials() const;

    /// How it is obtained. The remote prop lists may change that.
    UnlockType GetUnlockType() const { return _setup.unlockType; }
    /// The lock it gets once it is used up: its own, or for a free prop, coins.
    UnlockType UsedUpStatus() const;
    bool TryUnlock() const { return true; }
    /// What it is worth at the table, which is its price in coins.
    int GetValue() const;
    /// How many a fresh inventory entry holds.
    int DefaultCount() const;
    /// How many a grant adds.
    int IncreaseCount() const;

    void RefreshGuid() { _setup.id = Guid::New(); }
    void SetType(UnlockType type) { _setup.unlockType = type; }
    void SetMaxRewardedCount(int count) { _setup.rewardedCount = count; }
    void SetCategory(::PropCategory category) { _setup.category = category; }

private:
    Setup _setup;
};
