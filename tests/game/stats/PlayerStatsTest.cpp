/*
 * Takes player statistics through their whole cycle: a value is set, saved into the platform's
 * preferences, and loaded again by the next start. Launch stands for such a start, and what a test
 * puts into the preferences before calling it is what the statistics load. Stored then shows the
 * raw saved form, while PlayerData and PlayerStats show the live value, so the two sides can be
 * checked apart. The last two tests need no runtime and give text straight to a list or a
 * dictionary statistic.
 */
#include "game/stats/PlayerStats.h"

#include "engine/scene/Time.h"
#include "game/data/PlayerData.h"
#include "game/stats/DictStat.h"
#include "game/stats/ListStat.h"
#include "game/stats/ObjectStat.h"
#include "support/RuntimeTest.h"

namespace {

using testing::ElementsAre;
using Value = Preferences::Value;

struct Profile : IObservableModel {
    int age = 0;
};

void to_json(Json& json, const Profile& profile) {
    json = {{"age", profile.age}};
}
void from_json(const Json& json, Profile& profile) {
    profile.age = json.at("age");
}

class PlayerStatsTest : public RuntimeTest {
protected:
    /// Starts a run with one statistic of every kind beside the player's.
    void Launch() {
        Restart();
        StatMap& stats = PlayerData::Stats();
        // These must be in the map before Initialize receives it, so that they are loaded and
        // saved like the player's own.
        stats.Add<LongStat>("long", 0, std::int64_t{1} << 50);
        stats.Add<DateStat>("date");
        stats.Add<DictStat<int, int>>("dict");
        stats.Add<ObjectStat<Profile>>("object");
        PlayerStats::Initialize(stats);
    }

    // A key that was not saved makes at() throw, so a test can not mistake it for a default value.
    const Value& Stored(const std::string& key) const { return platform.preferences.All().at(key); }
    static auto& Dict() { return PlayerStats::Stat<DictStat<int, int>>("dict").Get(); }
    static Profile& Object() { return PlayerStats::Stat<ObjectStat<Profile>>("object").Get(); }

    const Guid id = Guid::ParseOrEmpty("00000000-0000-0000-0000-00000000abcd");
};

TEST_F(PlayerStatsTest, EveryKindSurvivesARestartInItsStoredForm) {
    Launch();
    EXPECT_EQ(Stored("PlayerLevel"), Value(1));
    EXPECT_EQ(Stored("PlayerProps"), Value(R"({"_list":[]})"));
    EXPECT_EQ(Stored("UnlockedTableSkins"), Value(R"({"_list":["f2a3514a-af09-4aac-baa6-ea72ebe61a35"]})"));

    PlayerData::SetPopItHandIndex(3);
    PlayerData::SetChestProgress(0.25f);
    PlayerData::SetSound(false);
    PlayerData::SetActiveTableSkin(id);
    PlayerData::PlayerProps().Add({id, 2, UnlockType::Coin, true});
    PlayerData::PlayerPets().Add({"dog", PetName::Dog, PetUnlockState::Unlocked});
    PlayerData::TryFidgetRewardedWatchedObjects().Add({"toy", 4});
    PlayerData::OwnedObjects().Add(std::make_shared<OwnedObjectData>("toy", TryFidgetObjectType::FidgetSpinner));
    PlayerStats::Set("long", std::int64_t{1} << 40);
    PlayerStats::Set("date", DateTime::UnixEpoch());
    Dict().Add(2, 4);
    Dict().Add(1, 3);
    // Leaves everything clean, so the second save below writes the owned object and the profile
    // only if changes inside them mark their statistics dirty.
    PlayerStats::SaveDirtyStats();
    // Changes inside a model count too.
    PlayerData::OwnedObjects()[0]->SetSelected(true);
    Object().age = 7;
    // Profile is a plain struct whose assignment tells nobody, so the change has to be raised by
    // hand.
    Object().PropertyChanged.Raise();
    PlayerStats::SaveDirtyStats();

    // Flags and enums are stored as numbers, a date as its ticks, and a dictionary as two parallel
    // arrays in the order of adding: 2 was added before 1, hence keys [2,1] and values [4,3].
    const std::pair<const char*, Value> forms[] = {
        {"PopItHands", 3},
        {"ChestProgress", 0.25},
        {"Sound", 0},
        {"ActiveTableSkin", id.ToString()},
        {"PlayerProps", R"({"_list":[{"Count":2,"GuidString":")" + id.ToString() +
                            R"(","UnlockStatus":2,"FromPack":true,"CurrentRewardedCount":0}]})"},
        {"PlayerPets", R"({"_list":[{"GuidString":"dog","Name":0,"UnlockState":1}]})"},
        {"TryFidgetRewardedWatchedObjects", R"({"_list":[{"ID":"toy","CurrentRewardedCount":4}]})"},
        {"TryFidgetItems", R"({"_list":[{"_id":"toy","_objectType":2,"_selected":true}]})"},
        {"long", std::int64_t{1} << 40},
        {"date", DateTime::UnixEpoch().Ticks()},
        {"dict", R"({"_keys":[2,1],"_values":[4,3]})"},
        {"object", R"({"age":7})"},
    };
    for (const auto& [key, form] : forms) EXPECT_EQ(Stored(key), form) << key;

    std::map<std::string, std::string> before;
    for (const auto& [key, stat] : PlayerData::Stats()) before[key] = stat->ToString();
    Launch();
    for (const auto& [key, stat] : PlayerData::Stats()) {
        EXPECT_EQ(stat->ToString(), before[key]) << key;
        // Loading is not a change. If it marked statistics dirty, each start would write
        // everything back.
        EXPECT_FALSE(stat->IsDirty()) << key;
    }
    EXPECT_THAT(PlayerData::PlayerProps().Items(), ElementsAre(InventoryItem(id, 2, UnlockType::Coin, true)));
    EXPECT_EQ(PlayerData::PlayerPets()[0].UnlockState, PetUnlockState::Unlocked);
    EXPECT_EQ(PlayerData::TryFidgetRewardedWatchedObjects()[0].CurrentRewardedCount, 4);
    EXPECT_TRUE(PlayerData::OwnedObjects()[0]->Selected());
    EXPECT_EQ(Dict()[1], 3);
    EXPECT_EQ(Object().age, 7);
    // The objects made by loading must be watched like added ones, or a later change inside them
    // would not be saved.
    PlayerData::OwnedObjects()[0]->SetSelected(false);
    EXPECT_TRUE(PlayerData::Stats().At(StatKeys::kTryFidgetItems).IsDirty());
}

TEST_F(PlayerStatsTest, ChangesAreSavedEveryFifteenRealSecondsAndEarningsWithTheirFrame) {
    Launch();
    StepSeconds(1);
    // With game time standing still, only real time can bring on the save. At 1 + 13 = 14 seconds
    // it is still due, at 16 it has happened.
    Time::SetScale(0);
    PlayerData::SetPopItHandIndex(3);
    StepSeconds(13);
    EXPECT_EQ(Stored("PopItHands"), Value(0));
    StepSeconds(2);
    EXPECT_EQ(Stored("PopItHands"), Value(3));

    // A new level waits only for the end of its frame and takes the other pending change along,
    // well before 15 seconds are over.
    PlayerData::SetPlayerLevel(5);
    PlayerData::SetPopItHandIndex(4);
    EXPECT_EQ(Stored("PlayerLevel"), Value(1));
    StepFrames();
    EXPECT_EQ(Stored("PlayerLevel"), Value(5));
    EXPECT_EQ(Stored("PopItHands"), Value(4)) << "what changed with it goes into the same commit";
}

TEST_F(PlayerStatsTest, SettingClampsButLoadingDoesNot) {
    platform.preferences.SetInt("CurrencyAmount", -5);
    // Bit 62 is not part of the tick count, so loading has to drop it and keep 1234.
    platform.preferences.SetLong("date", (std::int64_t{1} << 62) | 1234);
    Launch();
    EXPECT_EQ(PlayerData::CurrencyAmount(), -5);
    EXPECT_EQ(PlayerStats::Get<DateTime>("date").Ticks(), 1234);

    int changes = 0;
    PlayerData::Stats().At(StatKeys::kCurrencyAmount).Changed.Subscribe(Owner::Run(), [&] { ++changes; });
    // Clamping comes before the comparison with the old value: -3 becomes 0 and changes the loaded
    // -5, then -1 becomes 0 again and raises nothing.
    PlayerData::SetCurrencyAmount(-3);
    PlayerData::SetCurrencyAmount(-1);
    EXPECT_EQ(PlayerData::CurrencyAmount(), 0);
    EXPECT_EQ(changes, 1);

    EXPECT_THROW(PlayerStats::Get<float>(StatKeys::kCurrencyAmount), std::bad_cast);
    EXPECT_THROW(PlayerStats::Get<int>("unknown"), std::out_of_range);
}

TEST_F(PlayerStatsTest, CoinsStickAtTheTopRatherThanWrap) {
    Launch();
    PlayerData::SetCurrencyAmount(2'000'000'000);
    // The sum of 4,000,000,000 is beyond the int maximum of 2,147,483,647.
    PlayerData::AddCurrency(2'000'000'000);
    EXPECT_EQ(PlayerData::CurrencyAmount(), std::numeric_limits<int>::max());
    // Here the sum would overflow 64 bits too, so adding in the wider type and clamping afterwards
    // would not be enough.
    PlayerData::AddCurrency(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(PlayerData::CurrencyAmount(), std::numeric_limits<int>::max());
}

TEST_F(PlayerStatsTest, AnUnreadableListIsSetAsideAndTheRestLoads) {
    // Text that is cut off, an element of the wrong type, a list that is no array, and a document
    // that is no object.
    for (const std::string damaged : {R"({"_list":[{"Cou)", R"({"_list":[1]})", R"({"_list":"x"})", "7"}) {
        platform.preferences.SetString("UnlockedTableSkins", damaged);
        platform.preferences.SetString("PlayerLevel", "not a number");
        platform.preferences.SetInt("LastPetIndex", 9);
        Launch();
        // The list falls back to its default, which holds one skin, and the damaged text is kept
        // under a key of its own.
        EXPECT_EQ(PlayerData::UnlockedTableSkins().Count(), 1) << damaged;
        EXPECT_EQ(PlayerData::PlayerLevel(), 1);
        EXPECT_EQ(PlayerData::LastPetIndex(), 9);
        EXPECT_EQ(Stored("UnlockedTableSkins_unreadable"), Value(damaged));
        EXPECT_NE(Stored("UnlockedTableSkins"), Value(damaged));
    }
}

TEST(ListStatTest, SettingTextRefillsTheLiveListAndBadTextChangesNothing) {
    ListStat<int> stat("[1,2]");
    const ObservableList<int>& live = stat.Get();
    // The bare array given to the constructor and this wrapped form hold the same elements, so
    // nothing changes and the statistic stays clean.
    EXPECT_FALSE(stat.Set(R"({"_list":[1,2]})"));
    // The 3 is readable and the fault comes after it, so the whole text must be read before the
    // live list is touched.
    EXPECT_ANY_THROW(stat.Set(R"({"_list":[3,"four"]})"));
    EXPECT_ANY_THROW(stat.Set("{"));
    EXPECT_EQ(stat.Current(), R"({"_list":[1,2]})");
    EXPECT_FALSE(stat.IsDirty());

    EXPECT_TRUE(stat.Set(R"({"_list": [5]})"));
    // The reference was taken before Set, so the list has to be refilled in place for its holders
    // to see the 5.
    EXPECT_THAT(live.Items(), ElementsAre(5));
    EXPECT_TRUE(stat.IsDirty());
}

TEST(DictStatTest, ReadsUnevenAndRepeatedEntries) {
    using Stat = DictStat<int, int>;
    // Keys without a value get 0, and a repeated key keeps its last value. Without any array of
    // values the dictionary is empty. Add is stricter than reading and throws on a key that is
    // present.
    EXPECT_EQ(Stat(R"({"_keys":[1,2,3],"_values":[7]})").Current(), R"({"_keys":[1,2,3],"_values":[7,0,0]})");
    EXPECT_EQ(Stat(R"({"_keys":[5,5],"_values":[1,2]})").Current(), R"({"_keys":[5],"_values":[2]})");
    EXPECT_EQ(Stat(R"({"_keys":[5]})").Current(), R"({"_keys":[],"_values":[]})");
    EXPECT_THROW(Stat(R"({"_keys":[5],"_values":[1]})").Get().Add(5, 2), std::invalid_argument);
}

}  // namespace
