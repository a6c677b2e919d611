/*
 * Declares the player's statistics and gives typed access to them by key. Declaration fills one
 * StatMap with a default for each key and marks those that are saved at once; Stats() hands that
 * map out. Single values go through PlayerStats::Get and Set, while lists come back as references
 * into their statistic. The once-a-launch steps are built on these accessors and act on saved
 * values, so the statistics must be loaded before they run.
 */
#include "game/data/PlayerData.h"

#include <limits>

#include "engine/core/Slot.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/foundation/SaturatingMath.h"
#include "game/props/InventorySetup.h"
#include "game/stats/ListStat.h"

namespace {

// Each default skin is used twice in Declaration: as the active skin and as the one entry of the
// matching unlocked list. Sharing the constant keeps a new player's active skin among the unlocked
// ones.
constexpr char kDefaultGroundSkin[] = "685ab72d-c1d0-48e2-9ed8-a4079b033ae8";
constexpr char kDefaultTableSkin[] = "f2a3514a-af09-4aac-baa6-ea72ebe61a35";

using TextList = ListStat<std::string>;

/// Every statistic of the player, with its default.
struct Declaration : StatMap {
    // The type chosen here fixes how a key is read: AddCounter goes with Get<int>, BoolStat with
    // Get<bool>, a ListStat with LiveList of the same element type. Change both sides together.
    Declaration() {
        AddCounter(StatKeys::kCurrencyAmount, 0);
        AddCounter(StatKeys::kPlayerLevel, 1);
        Add<BoolStat>(StatKeys::kFirstLevelCompleted, false);
        Add<BoolStat>(StatKeys::kSound, true);
        Add<ListStat<InventoryItem>>(StatKeys::kPlayerProps);
        Add<FloatStat>(StatKeys::kChestProgress, 0.0f, 1.0f);
        Add<BoolStat>(StatKeys::kTutorialPlayed, false);
        Add<BoolStat>(StatKeys::kIsTabSystemActive, false);
        Add<TextList>(StatKeys::kClaimedPacksConsecutiveProgress);
        Add<TextList>(StatKeys::kClaimedPacksTabSystemConsecutiveProgress);
        Add<TextList>(StatKeys::kClaimedPacksIntervalProgress);
        Add<TextList>(StatKeys::kClaimedPacksTabSystemIntervalProgress);
        // True by default, so a save that lacks this key takes the first-play branch of
        // SetPlayerInitializeValues.
        Add<BoolStat>(StatKeys::kIsFirstPlay, true);
        AddCounter(StatKeys::kLastInitialMoney, 0);
        // Starts at -1, which AddCounter also makes its floor, so 0 stays distinct from a value
        // that was never set.
        AddCounter(StatKeys::kCurrentPlayerProgressionType, -1);
        AddCounter(StatKeys::kTotalPlayCount, 1);
        Add<FloatStat>(StatKeys::kBonusLevelProgress, 0.0f, 1.0f);
        AddCounter(StatKeys::kWallUpgradeLevel, 1);
        AddCounter(StatKeys::kInteriorUpgradeLevel, 1);
        AddCounter(StatKeys::kGroundUpgradeLevel, 1);
        AddCounter(StatKeys::kLastAsmrBoardIndex, 0);
        AddCounter(StatKeys::kLastDiceBoardIndex, 0);
        AddCounter(StatKeys::kPopItHands, 0);
        AddCounter(StatKeys::kPopItSpikeNailIndex, 0);
        AddCounter(StatKeys::kPopItWideNailIndex, 0);
        AddCounter(StatKeys::kGratingPlayCount, 0);
        AddCounter(StatKeys::kSortPlayCount, 0);
        AddCounter(StatKeys::kMatchFidgetLevelIndex, 0);
        AddCounter(StatKeys::kSurpriseBoxPremiumItemIndex, 0);
        Add<StringStat>(StatKeys::kActiveGroundSkin, kDefaultGroundSkin);
        Add<StringStat>(StatKeys::kActiveTableSkin, kDefaultTableSkin);
        Add<TextList>(StatKeys::kUnlockedTableSkins, TextList::TextOf({kDefaultTableSkin}));
        Add<TextList>(StatKeys::kUnlockedGroundSkins, TextList::TextOf({kDefaultGroundSkin}));
        Add<ListStat<std::shared_ptr<OwnedObjectData>>>(StatKeys::kTryFidgetItems);
        Add<ListStat<TryFidgetObjectData>>(StatKeys::kTryFidgetRewardedWatchedObjects);
        Add<ListStat<PetItem>>(StatKeys::kPlayerPets);
        AddCounter(StatKeys::kLastPetIndex, 0);
        AddCounter(StatKeys::kUnpaidLevelCoins, 0);

        // What the player earns or pays for. The service hears of a level at once, and a kill must not part a payment
        // from what it paid for, so these are saved with the frame that changes them.
        for (const char* key : {StatKeys::kCurrencyAmount,
                                StatKeys::kLastInitialMoney,
                                StatKeys::kPlayerLevel,
                                StatKeys::kFirstLevelCompleted,
                                StatKeys::kTutorialPlayed,
                                StatKeys::kPlayerProps,
                                StatKeys::kChestProgress,
                                StatKeys::kClaimedPacksConsecutiveProgress,
                                StatKeys::kClaimedPacksTabSystemConsecutiveProgress,
                                StatKeys::kClaimedPacksIntervalProgress,
                                StatKeys::kClaimedPacksTabSystemIntervalProgress,
                                StatKeys::kWallUpgradeLevel,
                                StatKeys::kInteriorUpgradeLevel,
                                StatKeys::kGroundUpgradeLevel,
                                StatKeys::kSurpriseBoxPremiumItemIndex,
                                StatKeys::kActiveGroundSkin,
                                StatKeys::kActiveTableSkin,
                                StatKeys::kUnlockedTableSkins,
                                StatKeys::kUnlockedGroundSkins,
                                StatKeys::kTryFidgetItems,
                                StatKeys::kTryFidgetRewardedWatchedObjects,
                                StatKeys::kPlayerPets,
                                StatKeys::kLastPetIndex,
                                StatKeys::kUnpaidLevelCoins}) {
            // Runs after the Add calls above, so each key listed is already declared. A statistic
            // left out, such as kSound, does not get this marking; a new one that records a
            // payment belongs in the list.
            SaveInItsFrame(key);
        }
    }

    /// It never falls below its first value.
    void AddCounter(const char* key, int first) { Add<IntStat>(key, first, std::numeric_limits<int>::max()); }
};

// T must be the element type the key was declared with in Declaration. The result is a reference
// to the statistic's own list, not a copy.
template <class T>
ObservableList<T>& LiveList(const char* key) {
    return PlayerStats::Stat<ListStat<T>>(key).Get();
}

// Goes through the list's text form instead of assigning elements, so only what that form holds of
// an item is carried over.
template <class T>
void Refill(const char* key, const std::vector<T>& items) {
    PlayerStats::Stat<ListStat<T>>(key).Set(ListStat<T>::TextOf(items));
}

// Skin ids are saved as text, so this parses what the setters wrote with ToString().
Guid ReadGuid(const char* key) {
    return Guid::ParseOrEmpty(PlayerStats::Get<std::string>(key));
}

}  // namespace

// The first call builds Declaration; later calls return the same map. It can still be added to,
// which BaseMigration does for its own flags.
StatMap& PlayerData::Stats() {
    return Slot<Declaration>();
}

// Reads the first-play flag without clearing it, so the branch stays the same until SetIsFirstPlay
// is called.
void PlayerData::SetPlayerInitializeValues() {
    if (IsFirstPlay()) {
        InventorySetup::ForFirstPlay();
    } else {
        InventorySetup::ForReturningPlayer();
    }
}

// Pays only the rise since the last grant: with 100 recorded and 150 configured, it adds 50 and
// records 150. If the setting later drops to 120, nothing is taken back, and the record stays at
// 150, so a return to 150 pays nothing more.
void PlayerData::SetInitialMoneyStatus() {
    const int initialMoney = GameConfig::InitialMoney();
    if (LastInitialMoney() >= initialMoney) return;
    // Widened before subtracting, so the difference is worked out in 64 bits as AddCurrency
    // expects.
    AddCurrency(std::int64_t{initialMoney} - LastInitialMoney());
    SetLastInitialMoney(initialMoney);
}

// Clearing the debt after paying it makes a second call add 0. Both statistics are on the list
// saved with the frame that changes them, so the payment and the cleared debt belong in the same
// frame.
void PlayerData::PayUnpaidLevelCoins() {
    AddCurrency(UnpaidLevelCoins());
    SetUnpaidLevelCoins(0);
}

// An amount beyond the int range is pinned to its end, so 3,000,000,000 is stored as 2,147,483,647
// and does not wrap to a negative balance.
void PlayerData::SetCurrencyAmount(std::int64_t amount) {
    PlayerStats::Set(StatKeys::kCurrencyAmount, SaturateToInt(amount));
}

// A negative amount spends. The statistic's floor of 0 then applies: 30 coins and an amount of -50
// give -20, which is stored as 0, so check the balance before charging.
void PlayerData::AddCurrency(std::int64_t amount) {
    SetCurrencyAmount(SaturatingAdd(CurrencyAmount(), SaturateToInt(amount)));
}

Guid PlayerData::ActiveGroundSkin() {
    return ReadGuid(StatKeys::kActiveGroundSkin);
}
// Changes only the active skin; UnlockedGroundSkins is a separate statistic and is left as it was.
void PlayerData::SetActiveGroundSkin(Guid skin) {
    PlayerStats::Set(StatKeys::kActiveGroundSkin, skin.ToString());
}
Guid PlayerData::ActiveTableSkin() {
    return ReadGuid(StatKeys::kActiveTableSkin);
}
void PlayerData::SetActiveTableSkin(Guid skin) {
    PlayerStats::Set(StatKeys::kActiveTableSkin, skin.ToString());
}

// Entries are text while ActiveGroundSkin gives a Guid, so convert one before comparing them.
ObservableList<std::string>& PlayerData::UnlockedGroundSkins() {
    return LiveList<std::string>(StatKeys::kUnlockedGroundSkins);
}

ObservableList<std::string>& PlayerData::UnlockedTableSkins() {
    return LiveList<std::string>(StatKeys::kUnlockedTableSkins);
}

ObservableList<InventoryItem>& PlayerData::PlayerProps() {
    return LiveList<InventoryItem>(StatKeys::kPlayerProps);
}
void PlayerData::SetPlayerProps(const std::vector<InventoryItem>& props) {
    Refill(StatKeys::kPlayerProps, props);
}
ObservableList<PetItem>& PlayerData::PlayerPets() {
    return LiveList<PetItem>(StatKeys::kPlayerPets);
}
void PlayerData::SetPlayerPets(const std::vector<PetItem>& pets) {
    Refill(StatKeys::kPlayerPets, pets);
}

// The layout is asked for on each call, so a reference kept from before a layout change still
// points to the other layout's list.
ObservableList<std::string>& PlayerData::ClaimedPacksConsecutiveProgress() {
    return LiveList<std::string>(GameController::TabSystemEnabled()
                                     ? StatKeys::kClaimedPacksTabSystemConsecutiveProgress
                                     : StatKeys::kClaimedPacksConsecutiveProgress);
}

ObservableList<std::string>& PlayerData::ClaimedPacksIntervalProgress() {
    return LiveList<std::string>(GameController::TabSystemEnabled() ? StatKeys::kClaimedPacksTabSystemIntervalProgress
                                                                    : StatKeys::kClaimedPacksIntervalProgress);
}

// Saved under kTryFidgetItems, despite the different name here.
ObservableList<std::shared_ptr<OwnedObjectData>>& PlayerData::OwnedObjects() {
    return LiveList<std::shared_ptr<OwnedObjectData>>(StatKeys::kTryFidgetItems);
}

ObservableList<TryFidgetObjectData>& PlayerData::TryFidgetRewardedWatchedObjects() {
    return LiveList<TryFidgetObjectData>(StatKeys::kTryFidgetRewardedWatchedObjects);
}
