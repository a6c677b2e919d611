#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/InventoryItem.h"
#include "game/data/OwnedObjectData.h"
#include "game/data/PetData.h"
#include "game/data/StatKeys.h"
#include "game/stats/ObservableList.h"
#include "game/stats/PlayerStats.h"

/// Everything that is saved about the player, as one typed property for each statistic. Setters clamp to the
/// statistic's bounds. Lists are live: change them in place, and they are saved.
class PlayerData {
public:
    /// The declaration to hand to `PlayerStats::Initialize`, and the way to a statistic's `Changed` event.
    static StatMap& Stats();

    /// Once a launch, after the migrations: sets a new player up, or fits an old one's props to the layout in force.
    static void SetPlayerInitializeValues();
    /// Once a launch: grants whatever the remote initial money has risen by.
    static void SetInitialMoneyStatus();

    /// Once a launch: pays what a level's end owed when the last run ended before its coins landed.
    static void PayUnpaidLevelCoins();

    static int CurrencyAmount() { return Int(StatKeys::kCurrencyAmount); }
    /// Both saturate, so work an amount out in 64 bits.
    static void SetCurrencyAmount(std::int64_t amount);
    static void AddCurrency(std::int64_t amount);

    // Progress and settings.
    static int PlayerLevel() { return Int(StatKeys::kPlayerLevel); }
    static void SetPlayerLevel(int value) { PlayerStats::Set(StatKeys::kPlayerLevel, value); }
    static bool FirstLevelCompleted() { return Bool(StatKeys::kFirstLevelCompleted); }
    static void SetFirstLevelCompleted(bool value) { PlayerStats::Set(StatKeys::kFirstLevelCompleted, value); }
    static bool Sound() { return Bool(StatKeys::kSound); }
    static void SetSound(bool value) { PlayerStats::Set(StatKeys::kSound, value); }
    static float ChestProgress() { return Float(StatKeys::kChestProgress); }
    static void SetChestProgress(float value) { PlayerStats::Set(StatKeys::kChestProgress, value); }
    static bool TutorialPlayed() { return Bool(StatKeys::kTutorialPlayed); }
    static void SetTutorialPlayed(bool value) { PlayerStats::Set(StatKeys::kTutorialPlayed, value); }
    static bool IsTabSystemActive() { return Bool(StatKeys::kIsTabSystemActive); }
    static void SetIsTabSystemActive(bool value) { PlayerStats::Set(StatKeys::kIsTabSystemActive, value); }
    static bool IsFirstPlay() { return Bool(StatKeys::kIsFirstPlay); }
    static void SetIsFirstPlay(bool value) { PlayerStats::Set(StatKeys::kIsFirstPlay, value); }
    static int LastInitialMoney() { return Int(StatKeys::kLastInitialMoney); }
    static void SetLastInitialMoney(int value) { PlayerStats::Set(StatKeys::kLastInitialMoney, value); }
    /// The coins of a level's end from the moment it raised the level until they land in the counter.
    static int UnpaidLevelCoins() { return Int(StatKeys::kUnpaidLevelCoins); }
    static void SetUnpaidLevelCoins(int value) { PlayerStats::Set(StatKeys::kUnpaidLevelCoins, value); }
    static int CurrentPlayerProgressionType() { return Int(StatKeys::kCurrentPlayerProgressionType); }
    static void SetCurrentPlayerProgressionType(int value) {
        PlayerStats::Set(StatKeys::kCurrentPlayerProgressionType, value);
    }
    static int TotalPlayCount() { return Int(StatKeys::kTotalPlayCount); }
    static void SetTotalPlayCount(int value) { PlayerStats::Set(StatKeys::kTotalPlayCount, value); }
    static float BonusLevelProgress() { return Float(StatKeys::kBonusLevelProgress); }
    static void SetBonusLevelProgress(float value) { PlayerStats::Set(StatKeys::kBonusLevelProgress, value); }

    // The room.
    static int WallUpgradeLevel() { return Int(StatKeys::kWallUpgradeLevel); }
    static void SetWallUpgradeLevel(int value) { PlayerStats::Set(StatKeys::kWallUpgradeLevel, value); }
    static int InteriorUpgradeLevel() { return Int(StatKeys::kInteriorUpgradeLevel); }
    static void SetInteriorUpgradeLevel(int value) { PlayerStats::Set(StatKeys::kInteriorUpgradeLevel, value); }
    static int GroundUpgradeLevel() { return Int(StatKeys::kGroundUpgradeLevel); }
    static void SetGroundUpgradeLevel(int value) { PlayerStats::Set(StatKeys::kGroundUpgradeLevel, value); }

    // Where each rotation of content has got to.
    static int LastAsmrBoardIndex() { return Int(StatKeys::kLastAsmrBoardIndex); }
    static void SetLastAsmrBoardIndex(int value) { PlayerStats::Set(StatKeys::kLastAsmrBoardIndex, value); }
    static int LastDiceBoardIndex() { return Int(StatKeys::kLastDiceBoardIndex); }
    static void SetLastDiceBoardIndex(int value) { PlayerStats::Set(StatKeys::kLastDiceBoardIndex, value); }
    static int PopItHandIndex() { return Int(StatKeys::kPopItHands); }
    static void SetPopItHandIndex(int value) { PlayerStats::Set(StatKeys::kPopItHands, value); }
    static int PopItSpikeNailIndex() { return Int(StatKeys::kPopItSpikeNailIndex); }
    static void SetPopItSpikeNailIndex(int value) { PlayerStats::Set(StatKeys::kPopItSpikeNailIndex, value); }
    static int PopItWideNailIndex() { return Int(StatKeys::kPopItWideNailIndex); }
    static void SetPopItWideNailIndex(int value) { PlayerStats::Set(StatKeys::kPopItWideNailIndex, value); }
    static int GratingPlayCount() { return Int(StatKeys::kGratingPlayCount); }
    static void SetGratingPlayCount(int value) { PlayerStats::Set(StatKeys::kGratingPlayCount, value); }
    static int SortPlayCount() { return Int(StatKeys::kSortPlayCount); }
    static void SetSortPlayCount(int value) { PlayerStats::Set(StatKeys::kSortPlayCount, value); }
    static int MatchFidgetLevelIndex() { return Int(StatKeys::kMatchFidgetLevelIndex); }
    static void SetMatchFidgetLevelIndex(int value) { PlayerStats::Set(StatKeys::kMatchFidgetLevelIndex, value); }
    static int SurpriseBoxPremiumItemIndex() { return Int(StatKeys::kSurpriseBoxPremiumItemIndex); }
    static void SetSurpriseBoxPremiumItemIndex(int value) {
        PlayerStats::Set(StatKeys::kSurpriseBoxPremiumItemIndex, value);
    }
    static int LastPetIndex() { return Int(StatKeys::kLastPetIndex); }
    static void SetLastPetIndex(int value) { PlayerStats::Set(StatKeys::kLastPetIndex, value); }

    static Guid ActiveGroundSkin();
    static void SetActiveGroundSkin(Guid skin);
    static Guid ActiveTableSkin();
    static void SetActiveTableSkin(Guid skin);
    static ObservableList<std::string>& UnlockedGroundSkins();
    static ObservableList<std::string>& UnlockedTableSkins();

    static ObservableList<InventoryItem>& PlayerProps();
    /// Refills the live list.
    static void SetPlayerProps(const std::vector<InventoryItem>& props);
    static ObservableList<PetItem>& PlayerPets();
    static void SetPlayerPets(const std::vector<PetItem>& pets);

    /// Pack GUIDs in the order claimed. Each layout has its own pair of lists.
    static ObservableList<std::string>& ClaimedPacksConsecutiveProgress();
    static ObservableList<std::string>& ClaimedPacksIntervalProgress();

    static ObservableList<std::shared_ptr<OwnedObjectData>>& OwnedObjects();
    static ObservableList<TryFidgetObjectData>& TryFidgetRewardedWatchedObjects();

private:
    static int Int(const char* key) { return PlayerStats::Get<int>(key); }
    static float Float(const char* key) { return PlayerStats::Get<float>(key); }
    static bool Bool(const char* key) { return PlayerStats::Get<bool>(key); }
};
