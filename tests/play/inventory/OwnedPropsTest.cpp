/*
 * Starts the game with chosen settings, changes the inventory through its controllers or the saved
 * data, and checks the counts, unlock states and pack marks that result. A later launch within a
 * test goes on from the save that the earlier one left, which is how migrations, layout switches
 * and replayed progressions come about. Ends of levels, closed popups and trades are raised by
 * hand instead of being played.
 */
#include "game/flow/LevelBehaviour.h"
#include "game/props/ItemController.h"
#include "game/props/ResourceConstants.h"
#include "game/trading/TradingController.h"
#include "play/inventory/InventoryTest.h"

namespace {

using enum ItemName;
constexpr UnlockType kUnlocked = UnlockType::Unlocked;
constexpr UnlockType kRewarded = UnlockType::Rewarded;
using OwnedPropsTest = InventoryTest;

constexpr char kClassic[] = R"({"tabSystemEnabled":false})";

std::vector<InventoryItem> PackProps(const char* id) {
    return ResourcesController::Instance()->GetPropPack(id)->Props();
}

TEST_F(OwnedPropsTest, AFirstLaunchHoldsTheClassicPackUntilTheTutorialEnds) {
    Launch();
    EXPECT_EQ(PlayerData::PlayerProps().Items(), PackProps(ResourceConstants::kType2DefaultPackGuid));
    EXPECT_EQ(PlayerData::CurrentPlayerProgressionType(), 2);
    EXPECT_FALSE(PlayerData::IsFirstPlay());
    // The tab layout is active from the start, although the items are still those of the other
    // default pack; it is the end of the level below that swaps them.
    EXPECT_TRUE(PlayerData::IsTabSystemActive());

    LevelBehaviour::Completed().Raise(true);
    EXPECT_EQ(PlayerData::PlayerProps().Items(), PackProps(ResourceConstants::kTabSystemDefaultPackGuid));
}

TEST_F(OwnedPropsTest, ARiseOfTheInitialMoneyIsGrantedOnce) {
    // Only a rise above the highest amount granted so far pays, and it pays the difference: 200 to
    // 350 adds 150, the drop to 100 takes nothing back, and the return to 350 adds nothing.
    const std::pair<int, int> settingsAndBalances[] = {{200, 200}, {350, 350}, {100, 350}, {350, 350}};
    for (const auto& [setting, balance] : settingsAndBalances) {
        Launch(fmt::format(R"({{"initialMoney":{}}})", setting));
        EXPECT_EQ(PlayerData::CurrencyAmount(), balance);
    }
}

TEST_F(OwnedPropsTest, TheMigrationMarksPackPropsOnce) {
    LaunchInLevel("Trade");
    EXPECT_FALSE(Owned(Apple).FromPack);
    Restart();
    EXPECT_FALSE(Owned(Apple).FromPack);

    // A new save already counts as migrated, so the restart above changed nothing. Clearing the
    // flag makes the next start run the migration, which sets the flag again.
    PlayerStats::Set("ConsumableMigrated", false);
    Restart();
    EXPECT_TRUE(Owned(Apple).FromPack);
    EXPECT_TRUE(PlayerStats::Get<bool>("ConsumableMigrated"));
}

TEST_F(OwnedPropsTest, CountsCarryOverWhenTheLayoutIsSwitchedEitherWay) {
    // Popsicle and EdamamePopit come in the first pack of the orders, and Crown in one of the last.
    LaunchInLevel("Trade");
    Inventory().AddProp(Prop(Popsicle), 3, kUnlocked);
    Inventory().AddProp(Prop(Crown), 1, kUnlocked);
    // Apple starts at 2, so 5 more make the 7 expected in both layouts. Alien loses both of its 2
    // here, and the classic layout is still expected to hold 2.
    Inventory().AddProp(Prop(Apple), 5, kUnlocked);
    Inventory().RemoveProp(Prop(Alien), 2);

    Launch(kClassic);
    EXPECT_FALSE(PlayerData::IsTabSystemActive());
    EXPECT_EQ(Held(Popsicle), Holding(3, kUnlocked));
    EXPECT_EQ(Held(EdamamePopit), Holding(0, UnlockType::Coin));
    EXPECT_EQ(Held(Apple), Holding(7, kUnlocked));
    EXPECT_EQ(Held(Alien), Holding(2, kUnlocked));
    // The classic layout has not given Crown's pack yet, and a prop without an entry reads as a
    // default item.
    EXPECT_EQ(Owned(Crown), InventoryItem());
    const int classicCount = PlayerData::PlayerProps().Count();

    Launch();
    EXPECT_EQ(PlayerData::PlayerProps().Count(), 71);
    EXPECT_EQ(Owned(Popsicle).Count, 3);
    EXPECT_EQ(Held(Apple), Holding(7, kUnlocked));
    // Crown's one piece is lost on the way through the classic layout; the prop is listed again,
    // but locked.
    EXPECT_EQ(Held(Crown), Holding(0, kRewarded));

    // The packs that the first switch claimed are given again.
    Launch(kClassic);
    EXPECT_EQ(PlayerData::PlayerProps().Count(), classicCount);
    EXPECT_EQ(Owned(Popsicle).Count, 3);
    // One claimed pack for each level reached shows that the second switch replays the order from
    // its beginning instead of adding to the earlier claims.
    EXPECT_EQ(PlayerData::ClaimedPacksConsecutiveProgress().Count(), PlayerData::PlayerLevel());
}

TEST_F(OwnedPropsTest, ANewProgressionIsReplayedUpToThePlayersLevel) {
    LaunchInLevel("Trade", kClassic, [] { PlayerData::SetPlayerLevel(8); });
    Launch(R"({"tabSystemEnabled":false,"itemProgressionType":1,"initialLevelSetUnlock":3,"setUnlockInterval":2})");
    // Levels 3, 5 and 7.
    EXPECT_EQ(PlayerData::ClaimedPacksIntervalProgress().Count(), 3);
    // Twelve props to begin with and three packs of three make 21.
    EXPECT_EQ(PlayerData::PlayerProps().Count(), 12 + 3 * 3);
    // Level 8 lies halfway between the gifts of levels 7 and 9.
    EXPECT_EQ(PlayerData::ChestProgress(), 0.5f);
}

TEST_F(OwnedPropsTest, AnUnknownPropIsSkippedInPlayAndKeptInTheSave) {
    const InventoryItem stranger(Guid::ParseOrEmpty("00000000-0000-0000-0000-00000000abcd"), 4, kUnlocked);
    // This replaces the whole inventory, so the player holds nothing but an item that no pack
    // defines.
    LaunchInLevel("Trade", "{}", [&] { PlayerData::SetPlayerProps({stranger}); });
    LevelBehaviour::Completed().Raise(false);
    EXPECT_EQ(Owned(Apple).Count, 2) << "a player with nothing to place gets a fresh set";

    for (const char* settings : {kClassic, R"({"consumableItemsEnabled":false})"}) {
        LaunchInLevel("Trade", settings);
        LevelBehaviour::Completed().Raise(false);
        // Counting, rather than searching, also catches an item that was doubled by the switch of
        // layout or by play without consumables.
        EXPECT_EQ(std::ranges::count(PlayerData::PlayerProps(), stranger), 1);
    }
}

TEST_F(OwnedPropsTest, RemoteListsChangeHowPropsAreObtained) {
    // An entry reads name:type:videos. A type that is left out (Dice) or unreadable (Ram:x:4)
    // comes out as Rewarded, and a missing or unreadable number of videos as 1. Names match
    // whatever their case, an unlisted type such as 7 is passed through, and empty entries and
    // unknown names are skipped.
    Launch(R"({"rewardedCountEnabled":true,"cutePropsRemoteData":"Dice,Ram:x:4,Crown:7",
               "popItPropsRemoteData":"Dino:0,,heart_2:2,Apple:3:5,Nothing:0,Popsicle:3:many"})");
    const std::tuple<ItemName, UnlockType, int> expected[] = {
        {Dino, kUnlocked, 1},      {Heart_2, UnlockType::Coin, 1}, {Apple, kRewarded, 5},
        {Popsicle, kRewarded, 1},  {Dice, kRewarded, 1},           {Ram, kRewarded, 4},
        {Crown, UnlockType{7}, 1},
    };
    for (const auto& [name, type, videos] : expected) {
        EXPECT_EQ(Prop(name).GetUnlockType(), type) << Prop(name).NameText();
        EXPECT_EQ(Prop(name).RewardedCount(), videos) << Prop(name).NameText();
    }
}

TEST_F(OwnedPropsTest, APackPropLocksWhenTradedAwayAndOpensWhenTradedBack) {
    LaunchInLevel("Trade", kClassic);
    const PropPack pack(Guid(), {&Prop(Popsicle), &Prop(Dino)});
    // Turning the pack down still lists its props, at a count of 0 and behind a video; accepting
    // it afterwards unlocks them.
    ItemController::Instance()->OnPopupClosed(pack, false);
    EXPECT_EQ(Held(Dino), Holding(0, kRewarded));
    ItemController::Instance()->OnPopupClosed(pack, true);
    EXPECT_EQ(Held(Dino), Holding(2, kUnlocked));

    auto& exchanged = TradingController::Instance()->Exchanged;
    // The first list leaves the player and the second arrives. Both props given away drop to 0,
    // but only the one that came from a pack goes back to its lock.
    exchanged.Raise({{&Prop(Popsicle), &Prop(Apple), &Prop(Apple)}, {&Prop(Crown)}});
    EXPECT_EQ(Held(Popsicle), Holding(0, UnlockType::Coin));
    EXPECT_EQ(Held(Apple), Holding(0, kUnlocked)) << "it came from no pack";
    EXPECT_EQ(Held(Crown), Holding(1, kUnlocked));
    exchanged.Raise({{}, {&Prop(Popsicle)}});
    EXPECT_EQ(Held(Popsicle), Holding(1, kUnlocked));
}

TEST_F(OwnedPropsTest, WithoutConsumablesEachLevelRestocksTheFreeProps) {
    LaunchInLevel("Trade", R"({"consumableItemsEnabled":false})");
    Inventory().RemoveProp(Prop(Apple), 2);
    Inventory().AddProp(Prop(Alien), 3, kUnlocked);
    // Restocking fills up to the free amount and never cuts: Apple rises from 0 to 2, while Alien
    // stays at 2 + 3 = 5.
    LevelBehaviour::Completed().Raise(true);
    EXPECT_EQ(Owned(Apple).Count, 2);
    EXPECT_EQ(Owned(Alien).Count, 5);
}

}  // namespace
