/*
 * Names the keys that tie a saved value to its declaration and its accessor. PlayerData's
 * Declaration gives each key a type and default, and the PlayerData accessors read and write by
 * the same constant. A new key therefore needs an Add there, an accessor, and a place in the
 * save-at-once list if it records something earned or paid for.
 */
#pragma once

/// The keys of the player's statistics, which are also their keys in the save. Never rename one.
struct StatKeys {
    static constexpr char kCurrencyAmount[] = "CurrencyAmount";
    static constexpr char kPlayerLevel[] = "PlayerLevel";
    static constexpr char kFirstLevelCompleted[] = "FirstLevelCompleted";
    static constexpr char kSound[] = "Sound";
    static constexpr char kPlayerProps[] = "PlayerProps";
    static constexpr char kChestProgress[] = "ChestProgress";
    static constexpr char kTutorialPlayed[] = "TutorialPlayed";
    // Not what picks between the claimed-pack lists below; PlayerData asks
    // GameController::TabSystemEnabled() for that.
    static constexpr char kIsTabSystemActive[] = "IsTabSystemActive";
    // These four form two pairs, one for each layout. Claims made in one layout are not copied to
    // the other's lists by the accessors.
    static constexpr char kClaimedPacksConsecutiveProgress[] = "ClaimedPacksConsecutiveProgress";
    static constexpr char kClaimedPacksTabSystemConsecutiveProgress[] = "ClaimedPacksTabSystemConsecutiveProgress";
    static constexpr char kClaimedPacksIntervalProgress[] = "ClaimedPacksIntervalProgress";
    static constexpr char kClaimedPacksTabSystemIntervalProgress[] = "ClaimedPacksTabSystemIntervalProgress";
    static constexpr char kIsFirstPlay[] = "IsFirstPlay";
    // The highest initial money granted so far, not the current setting; SetInitialMoneyStatus
    // pays the difference.
    static constexpr char kLastInitialMoney[] = "LastInitialMoney";
    static constexpr char kCurrentPlayerProgressionType[] = "CurrentPlayerProgressionType";
    static constexpr char kTotalPlayCount[] = "TotalPlayCount";
    static constexpr char kBonusLevelProgress[] = "BonusLevelProgress";
    static constexpr char kWallUpgradeLevel[] = "WallUpgradeLevel";
    static constexpr char kInteriorUpgradeLevel[] = "InteriorUpgradeLevel";
    static constexpr char kGroundUpgradeLevel[] = "GroundUpgradeLevel";
    static constexpr char kLastAsmrBoardIndex[] = "LastAsmrBoardIndex";
    static constexpr char kLastDiceBoardIndex[] = "LastDiceBoardIndex";
    // Holds a single index, read through PopItHandIndex.
    static constexpr char kPopItHands[] = "PopItHands";
    static constexpr char kPopItSpikeNailIndex[] = "PopItSpikeNailIndex";
    static constexpr char kPopItWideNailIndex[] = "PopItWideNailIndex";
    static constexpr char kGratingPlayCount[] = "GratingPlayCount";
    static constexpr char kSortPlayCount[] = "SortPlayCount";
    static constexpr char kMatchFidgetLevelIndex[] = "MatchFidgetLevelIndex";
    static constexpr char kSurpriseBoxPremiumItemIndex[] = "SurpriseBoxPremiumItemIndex";
    static constexpr char kActiveGroundSkin[] = "ActiveGroundSkin";
    static constexpr char kActiveTableSkin[] = "ActiveTableSkin";
    static constexpr char kUnlockedTableSkins[] = "UnlockedTableSkins";
    static constexpr char kUnlockedGroundSkins[] = "UnlockedGroundSkins";
    // Read through PlayerData::OwnedObjects.
    static constexpr char kTryFidgetItems[] = "TryFidgetItems";
    static constexpr char kTryFidgetRewardedWatchedObjects[] = "TryFidgetRewardedWatchedObjects";
    static constexpr char kPlayerPets[] = "PlayerPets";
    static constexpr char kLastPetIndex[] = "LastPetIndex";
    // Set back to 0 by PayUnpaidLevelCoins once the coins are added.
    static constexpr char kUnpaidLevelCoins[] = "UnpaidLevelCoins";
};
