/*
 * Brings trading levels to their end and checks what that leaves behind: coins paid, the player
 * level, packs claimed, popups opened and events sent. A typical test launches into a level, reads
 * PlayerData, completes the level through EndLevel, leaves the panel by a button and compares
 * PlayerData with the earlier values. NextLevelStarts has to be called before the next level
 * replaces the ended one, because it watches the level that is current at the call. Two tests also
 * open the save file over a second connection, to see what is committed and not just held in
 * memory.
 */
#include "backend/storage/SqliteDatabase.h"
#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/flow/PopupPriorityController.h"
#include "game/foundation/KiloFormatter.h"
#include "game/meta/levelend/GameOverPanel.h"
#include "game/meta/levelend/MultiplyElement.h"
#include "game/props/ResourcesController.h"
#include "play/TradeTest.h"
#include "sdk/navigation/Nav.h"
#include "support/EventJournalEntries.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Progression types 1 and 2 grant packs at a level's end. Type 0 does not, so no pack comes
// between the game over panel and the next level.
constexpr char kNoPacks[] = R"({"itemProgressionType":0,"leaderboardEnabled":false})";
/// Nor any other popup at a level's end, and only trading levels.
constexpr char kNoBoxes[] =
    R"({"itemProgressionType":0,"leaderboardEnabled":false,"surpriseBoxEnabled":false,"miniGameEnabled":false})";

class LevelEndTest : public TradeTest {
protected:
    /// Gives the coins on offer.
    int EndLevel(bool won) {
        // Completes the level directly, so no trade has to be played out first.
        InGameController::Instance()->CurrentLevel()->Complete(won, 0);
        // EXPECT and not ASSERT, since a fatal assertion of GoogleTest only compiles in a function
        // that returns void.
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->Panel() == GameContentTypes::kGameOverPanel; }));
        return static_cast<int>(Scene::Find<GameOverPanel>()->GetEarnedMoney());
    }

    /// How much of the bottom of the card that holds the text has nothing on it.
    static float EmptyBandAtTheBottom(std::string_view text) {
        // Takes the first text that matches exactly, treats its parent as the card, and measures
        // from the card's bottom edge up to the lowest bottom edge among the card's children. With
        // the card's edge at 400 and the lowest child's at 460, the band is 60.
        const auto texts = Scene::FindAll<Text>();
        const auto found = std::ranges::find_if(texts, [&](const Ref<Text>& each) { return each->GetText() == text; });
        // A missing text gives an infinite band, so a caller that expects a small one fails
        // instead of passing unnoticed.
        if (found == texts.end()) return INFINITY;
        const Transform& card = *(*found)->GetTransform().Parent();
        float lowest = INFINITY;
        for (const Transform* child : card.Children()) {
            // A child that is switched off covers nothing on the screen, so counting it would hide
            // an empty band.
            if (child->GetObject().IsActiveInHierarchy())
                lowest = std::min(lowest, child->GetObject().Get<RectTransform>()->WorldRect().min.y);
        }
        return lowest - card.GetObject().Get<RectTransform>()->WorldRect().min.y;
    }

    bool NextLevelStarts() {
        // The reference turns false once the ended level is destroyed. Waiting for a level name
        // alone could succeed at once, on the level that is just ending.
        const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
        return driver->WaitUntil([&] { return !level && !driver->Level().empty(); });
    }
};

TEST_F(LevelEndTest, ALostLevelPaysRaisesTheLevelAndLastsARestart) {
    LaunchInLevel("Trade", kNoPacks);
    const int coins = PlayerData::CurrencyAmount();
    const int offer = EndLevel(false);
    EXPECT_TRUE(Shows("Try Again"));
    Press("Decline");
    ASSERT_TRUE(NextLevelStarts());
    // The values below are then read back from the save, not from the memory of the game that paid
    // them.
    Restart();
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + offer);
    // LaunchInLevel sets a fresh save to level 2, so one finished level makes 3, even a lost one.
    EXPECT_EQ(PlayerData::PlayerLevel(), 3);
}

TEST_F(LevelEndTest, AWatchedVideoPaysTheZoneUnderTheArrowOnce) {
    LaunchInLevel("Trade", kNoPacks);
    const int coins = PlayerData::CurrencyAmount();
    const int offer = EndLevel(true);
    const Ref<MultiplyElement> gauge = Scene::Find<MultiplyElement>();
    const Transform& arrow = gauge->GetTransform().Find("Track")->Child(0);
    // The zone around the middle pays 8 times and reaches from just right of -52 up to 52, so an
    // arrow within 50 of the centre is inside it.
    ASSERT_TRUE(driver->WaitUntil([&] { return std::abs(arrow.LocalPosition().x) < 50; }));
    // The first press settles the choice, and the second press and the refusal must add nothing.
    // With an offer of 100, the player gains exactly 800.
    gauge->MultiplyButtonPressed();
    gauge->MultiplyButtonPressed();
    gauge->NoThanks();
    ASSERT_TRUE(PlayUntil([&] { return driver->Panel().empty(); }));
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + 8 * offer);
    EXPECT_EQ(PlayerData::PlayerLevel(), 3);
}

TEST_F(LevelEndTest, WhileTheCoinsFlyTheFoldedCardSaysWhatIsCollectedNotThatNothingWasEarned) {
    LaunchInLevel("Trade", R"({"itemProgressionType":0,"leaderboardEnabled":false,"surpriseBoxEnabled":false})");
    // Two ends in one launch, so that anything the first leaves behind would show in the second.
    for (int levelEnd = 1; levelEnd <= 2; ++levelEnd) {
        // Taken before the end, as the loop below runs until the panel is gone. By then the next
        // level may be current, and NextLevelStarts would watch the wrong one.
        const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
        const int offer = EndLevel(true);
        const std::string amount = KiloFormatter::KiloFormat(offer);
        EXPECT_TRUE(Shows("You earned") && Shows(amount)) << levelEnd;
        Press("Decline");
        int framesCollecting = 0;
        // The limit of 1000 frames ends the loop if the panel never closes.
        for (int frame = 0; driver->Panel() == GameContentTypes::kGameOverPanel && frame < 1000; ++frame) {
            driver->Step();
            // Shows compares whole texts, so an amount such as 10 does not count as "0".
            EXPECT_FALSE(Shows("You earned") && Shows("0")) << levelEnd;
            // Adds 1 for each frame in which the text is shown.
            framesCollecting += Shows("Collecting " + amount);
            // Measured at the twentieth such frame, when the card has had time to fold. If the
            // text vanished right then, the count would stay at 20 and the infinite band would
            // fail the test.
            if (framesCollecting == 20) {
                EXPECT_LT(EmptyBandAtTheBottom("Collecting " + amount), 100) << levelEnd;
            }
        }
        EXPECT_GT(framesCollecting, 30) << levelEnd;
        ASSERT_TRUE(driver->WaitUntil([&] { return !level && !driver->Level().empty(); }));
    }
}

TEST_F(LevelEndTest, WhatALevelPaysIsSavedInTheFrameThatPaysIt) {
    SitDown();
    SqliteDatabase save(folder.Path() / Game::kSaveFile);  // Sees only what has been committed.
    // Compares each saved value with the live one as text and describes those that differ. An
    // empty result means that the save is up to date.
    const auto differences = [&] {
        std::vector<std::string> differences;
        for (const char* key : {StatKeys::kCurrencyAmount, StatKeys::kPlayerLevel, StatKeys::kPlayerProps,
                                StatKeys::kClaimedPacksConsecutiveProgress}) {
            // A key without a row makes at(0) throw, so all four must have been saved before the
            // first call.
            const auto rows = save.Run("SELECT value FROM prefs WHERE key = ?", {key});
            const auto& value = rows.at(0).at(0).value();
            // A value may be stored as an integer or as text, and both are brought to text for the
            // comparison.
            const auto* number = std::get_if<std::int64_t>(&value);
            const std::string saved = number ? ToText(*number) : std::get<std::string>(value);
            const std::string shown = PlayerStats::Stat<BaseStat>(key).ToString();
            if (saved != shown) {
                // Each value is cut to 40 characters to keep the message short.
                differences.push_back(fmt::format("{} shows {:.40} and saved {:.40}", key, shown, saved));
            }
        }
        return differences;
    };

    const int level = PlayerData::PlayerLevel();
    const auto packs = PlayerData::ClaimedPacksConsecutiveProgress().Count();
    const Ref<LevelBehaviour> trade = InGameController::Instance()->CurrentLevel();
    std::vector<std::string> firstDifferences = differences();
    ASSERT_TRUE(PlayUntil(
        [&] {
            // PlayUntil asks this before each act of the bot. The first differences found are
            // kept, so a later commit that evens them out cannot hide them.
            if (firstDifferences.empty()) firstDifferences = differences();
            return !trade && !driver->Level().empty();
        },
        Offers::Take));
    EXPECT_THAT(firstDifferences, IsEmpty());
    EXPECT_FALSE(exchanges.empty());
    EXPECT_EQ(PlayerData::PlayerLevel(), level + 1);
    EXPECT_EQ(PlayerData::ClaimedPacksConsecutiveProgress().Count(), packs + 1);
}

TEST_F(LevelEndTest, AKillWhileTheCoinsFlyOwesThemToTheNextLaunch) {
    LaunchInLevel("Trade", kNoBoxes);
    const int coins = PlayerData::CurrencyAmount();
    const int offer = EndLevel(true);
    Press("Decline");
    // One frame is enough to raise the level but too short for a coin to land. The two assertions
    // below make sure that the copy is taken in just that state.
    driver->Step();
    ASSERT_EQ(PlayerData::PlayerLevel(), 3);
    ASSERT_EQ(PlayerData::CurrencyAmount(), coins) << "the first coin has landed already";

    // What a kill now would leave: only what has been committed.
    TemporaryFolder killed;
    // VACUUM INTO writes the committed content to a new file while the game still has the original
    // open. It needs a target that does not exist yet or is empty, which the new folder provides.
    SqliteDatabase(folder.Path() / Game::kSaveFile).Run("VACUUM INTO ?", {(killed.Path() / Game::kSaveFile).string()});
    // Whatever the game writes on quitting goes to the original folder and leaves the copy as it
    // was.
    Quit();
    options.dataDir = killed.Path();
    Restart();
    EXPECT_EQ(PlayerData::PlayerLevel(), 3);
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + offer);
    // The first launch pays the debt and must also clear it. With 500 coins and an offer of 100,
    // both launches show 600, while 700 would mean a second payment.
    Restart();
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + offer) << "paid twice";
}

TEST_F(LevelEndTest, AClosingActionThatThrowsEndsAlone) {
    LaunchInLevel("Trade", kNoPacks);
    bool laterActionRan = false;
    // The throwing action is registered ahead of the other, so the test can show that its
    // exception does not keep the later one from running.
    GameOverPanel::ExecuteAfterClosing(Owner::Run(), [] { throw std::runtime_error("expected by the test"); });
    GameOverPanel::ExecuteAfterClosing(Owner::Run(), [&] { laterActionRan = true; });
    EndLevel(true);
    Press("Decline");
    EXPECT_TRUE(NextLevelStarts());
    EXPECT_TRUE(laterActionRan);
    // Reads the counter and sets it back to zero, because Quit expects no uncaught errors and
    // would otherwise fail the test.
    EXPECT_EQ(std::exchange(Runtime::Current().Counters().uncaughtErrors, 0), 1);
}

TEST_F(LevelEndTest, TheNextLevelWaitsForThePackEvenAtALowFrameRate) {
    LaunchInLevel("Trade", R"({"leaderboardEnabled":false})");
    const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
    const auto claimed = PlayerData::ClaimedPacksConsecutiveProgress().Count();
    EndLevel(true);
    Press("Decline");
    // Sixty steps of a quarter second make 15 seconds at four frames a second. The pack has to
    // stay open through all of them, with the old level still alive behind it.
    for (int frame = 0; frame < 60; ++frame) Runtime::Current().Step(0.25f);
    EXPECT_EQ(driver->Popup(), GameContentTypes::kItemPack);
    EXPECT_TRUE(level);

    // This press answers the pack. The earlier one answered the game over panel.
    Press("Decline");
    EXPECT_TRUE(NextLevelStarts());
    EXPECT_EQ(PlayerData::ClaimedPacksConsecutiveProgress().Count(), claimed + 1);
}

TEST_F(LevelEndTest, BothProgressionsGrantTheirPacksInBothLayouts) {
    for (const bool tabs : {true, false}) {
        for (const int type : {1, 2}) {
            SCOPED_TRACE(fmt::format("tabs {}, progression {}", tabs, type));
            // Each combination starts from a first launch, so packs claimed in one round do not
            // count in the next.
            ForgetSave();
            // Doubled braces are how fmt writes a single literal brace.
            LaunchInLevel("Trade", fmt::format(R"({{"tabSystemEnabled":{},"itemProgressionType":{}}})", tabs, type));
            const auto& claimed =
                type == 1 ? PlayerData::ClaimedPacksIntervalProgress() : PlayerData::ClaimedPacksConsecutiveProgress();
            const auto packs = claimed.Count();
            const int toys = OwnedCount();
            EndLevel(true);
            // With progression 1 a single level fills the chest, and with progression 2 no such
            // text is shown.
            EXPECT_EQ(Shows("100%"), type == 1) << "the chest";
            Press("Decline");
            ASSERT_TRUE(driver->WaitUntil([&] { return driver->Popup() == GameContentTypes::kItemPack; }));
            Press("Accept");
            ASSERT_TRUE(NextLevelStarts());
            EXPECT_EQ(claimed.Count(), packs + 1);
            EXPECT_GT(OwnedCount(), toys);
        }
    }
}

TEST_F(LevelEndTest, EmptyOrdersOfPacksGiveNoChestAndNoPack) {
    for (const int type : {1, 2}) {
        SCOPED_TRACE(fmt::format("progression {}", type));
        ForgetSave();
        LaunchInLevel("Trade", fmt::format(R"({{"itemProgressionType":{},"leaderboardEnabled":false}})", type));
        ResourcesController& catalogue = *ResourcesController::Instance();
        // Cleared after the launch, which provides the catalogue, and before the level ends. Both
        // orders are emptied whichever progression is on.
        for (const PackOrder* order :
             {&catalogue.GetIntervalProgressionPacks(), &catalogue.GetConsecutiveProgressionPacks()}) {
            const_cast<PackOrder*>(order)->Packs.clear();  // As a table that lists none would leave it.
        }
        EndLevel(true);
        EXPECT_FALSE(Shows("%")) << "the chest";
        Press("Decline");
        ASSERT_TRUE(NextLevelStarts());
        // Counts are not negative, so a sum of 0 means that neither progression claimed a pack.
        EXPECT_EQ(
            PlayerData::ClaimedPacksIntervalProgress().Count() + PlayerData::ClaimedPacksConsecutiveProgress().Count(),
            0);
        // The game must also go on, so two more levels are played to their results.
        EXPECT_THAT(Play(2), SizeIs(2));
    }
}

TEST_F(LevelEndTest, AZonesBorderBelongsToTheZoneOnItsLeft) {
    LaunchInLevel("Trade", kNoBoxes);
    // The zones are 104 wide, with borders at -156, -52, 52 and 156 and the track's ends at -260
    // and 260. Each border is tried together with the position one to its right: 52 still pays 8
    // times, and 53 already pays 4 times.
    const struct {
        float x;
        int multiplier;  ///< 1 for none, as the unmultiplied coins are paid then.
    } stops[] = {{-260, 2}, {-156, 2}, {-155, 3}, {-52, 3}, {-51, 8}, {52, 8},
                 {53, 4},   {156, 4},  {157, 2},  {260, 2}, {261, 1}};
    for (const auto& [x, multiplier] : stops) {
        const int coins = PlayerData::CurrencyAmount();
        const int offer = EndLevel(true);
        const Ref<MultiplyElement> gauge = Scene::Find<MultiplyElement>();
        RectTransform& arrow = *gauge->GetTransform().Find("Track")->Child(0).GetObject().Get<RectTransform>();
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->FindTarget("Decline").has_value(); }));
        gauge->MultiplyButtonPressed();
        // Decline disappears once the press has been taken and the arrow stands still. An arrow
        // placed earlier would be moved on by its own sweep.
        ASSERT_TRUE(driver->WaitUntil([&] { return !driver->FindTarget("Decline"); })) << "the arrow never stopped";
        // The multiplier is taken from where the arrow stands afterwards, so placing it here
        // decides the payment. With an offer of 100, x = 53 pays 400 and x = 261 pays 100.
        arrow.SetAnchoredPosition({x, arrow.AnchoredPosition().y});
        ASSERT_TRUE(PlayUntil([&] { return driver->Panel().empty(); }));
        EXPECT_EQ(PlayerData::CurrencyAmount(), coins + multiplier * offer) << x;
        ASSERT_TRUE(NextLevelStarts());
    }
}

TEST_F(LevelEndTest, EveryLevelReachedIsReportedAndOnlyMilestonesReachTheAttributionAndSocialReceivers) {
    LaunchInLevel("Trade", kNoBoxes);
    const struct {
        int reached;
        bool milestone;
    } levels[] = {{5, true}, {6, false}, {10, true}, {34, false}, {65, true}};
    for (const auto& [reached, milestone] : levels) {
        // The end of a level adds one, so starting from 4 reaches 5.
        PlayerData::SetPlayerLevel(reached - 1);
        EndLevel(true);
        Press("Decline");
        ASSERT_TRUE(NextLevelStarts());
        const std::string event = fmt::format("level_reached_{}", reached);
        // Exactly one event, so a level reported twice fails as well.
        EXPECT_THAT(EventsSent(folder.Path(), "crash", event), SizeIs(1)) << event;
        for (const char* receiver : {"attribution", "social"}) {
            EXPECT_THAT(EventsSent(folder.Path(), receiver, event), SizeIs(milestone ? 1 : 0))
                << receiver << " " << event;
        }
    }
}

TEST_F(LevelEndTest, PopupsOpenByPriorityUnlessTheirConditionHasLapsed) {
    LaunchInLevel("Trade");
    std::vector<int> opened;
    // The callback outlives this call, so it copies the id, while the list it refers to lives
    // until the test ends.
    const auto request = [&](int id, int priority, bool holds) {
        auto params = std::make_shared<PopupParams>(GameContentTypes::kSettingsPopup);
        params->SetOpenCallback(Owner::Run(), [&opened, id] { opened.push_back(id); });
        PopupPriorityController::Instance()->Register({params, priority, [holds] { return holds; }});
    };
    // Number 4 comes first with priority 99. Number 2 would be next with 50, but its condition
    // does not hold, so it is passed over. Numbers 1 and 3 share a priority and keep the order in
    // which they were registered.
    request(1, 1, true);
    request(2, 50, false);
    request(3, 1, true);
    request(4, 99, true);
    for (int popup = 0; popup < 3; ++popup) Press("Close");
    // Gives a fourth popup time to open, so that the check for none means something.
    driver->Wait(1);
    EXPECT_THAT(opened, ElementsAre(4, 1, 3));
    EXPECT_EQ(driver->Popup(), "");
}

}  // namespace
