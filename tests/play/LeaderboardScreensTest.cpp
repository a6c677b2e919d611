#include "engine/ui/Canvas.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "game/leaderboard/list/LeaderboardCells.h"
#include "game/leaderboard/list/LeaderboardScrollWrapper.h"
#include "game/leaderboard/screens/LeaderboardCarouselElement.h"
#include "game/rewards/LeagueReward.h"
#include "game/rewards/NimbRewardsController.h"
#include "play/PlayTest.h"
#include "scenes/kit/Kit.h"
#include "scenes/leaderboard/LeaderboardViews.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/navigation/Nav.h"

namespace {

constexpr char kProgressPopup[] = "LeaderboardProgressPopup";

class LeaderboardScreensTest : public PlayTest {
protected:
    static LeaderboardParams League(int rows, int playerIndex) {
        LeaderboardParams board{.Mode = LeaderboardMode::League,
                                .RankingState = RankingState::Updated,
                                .LeagueLevel = 2,
                                .PlayerIndex = playerIndex,
                                .PromotionRank = 10,
                                .RelegationRank = 40};
        for (int index = 0; index < rows; ++index) {
            auto& entry = board.LeaderboardEntryData.emplace_back();
            entry.PlayerId = index == playerIndex ? ZorbGm::PlayerId() : -index - 1;
            entry.PlayerName = "<b>" + std::to_string(index);
            entry.PlayerRank = index + 1;
        }
        return board;
    }

    static GameObject& NewCanvas() { return Canvas::Create(Scene::Create("Test"), "Canvas", 500).GetObject(); }

    void OpenBoards() {
        Press("Leaderboard");
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->FindTarget("Close").has_value(); }));
        driver->Wait(0.5f);
    }
};

TEST_F(LeaderboardScreensTest, AWinClimbsANameShowsAndThePeriodPaysExactlyOnce) {
    LaunchInLevel("Trade");
    Press("Settings");
    Press("Name");
    driver->Type(std::string(20, '\b') + "Zoe\n");
    Press("Close");
    ASSERT_TRUE(PlayUntil([&] { return driver->Popup() == kProgressPopup; }));
    Play(1);
    LeaderboardControllerUlmar::Instance()->IncreaseScore(20'000);  // Into the ranks that are paid.

    OpenBoards();
    for (const char* tab : {"Region", "World", "League"}) {
        Press(tab);
        driver->Wait(0.5f);
        EXPECT_TRUE(Shows("Zoe")) << tab;
    }
    const int coins = PlayerData::CurrencyAmount();
    Quit();

    clock.Advance(2 * 60 * 60);
    Restart();
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Popup() == "LeagueRewardPopup"; }));
    Press("Continue");
    const int paid = PlayerData::CurrencyAmount();
    EXPECT_GT(paid, coins);
    Restart();
    driver->Wait(3);
    EXPECT_EQ(driver->Popup(), "");
    EXPECT_EQ(PlayerData::CurrencyAmount(), paid);
}

TEST_F(LeaderboardScreensTest, OfflineItOnlySaysSoAndAnEndingPeriodClosesIt) {
    LaunchInLevel("Trade");
    driver->SetOnline(false);
    driver->Wait(2);
    Press("Leaderboard");
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Overlay() == "NoInternetOverlay"; }));
    driver->SetOnline(true);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Overlay().empty() && driver->Popup().empty(); }));

    OpenBoards();
    clock.Advance(60 * 60);
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Popup().empty(); }));
}

TEST_F(LeaderboardScreensTest, AListOfAnyLengthKeepsAScreenfulOfCells) {
    LaunchInLevel("Trade");
    const auto cellsAfterScrolling = [&](int rows) {
        GameObject& canvas = NewCanvas();
        auto& list = LeaderboardViews::AddList(canvas, Place::Sized({900, 1080}));
        list.Initialize(LeaderboardViews::BuildRow, League(rows, 44), true);
        EXPECT_EQ(list.RowOf(44), 46);
        EXPECT_TRUE(list.IsZoneRow(10) && list.IsZoneRow(40));
        for (int step = 0; step <= 100; ++step) {
            list.GetObject().Get<ScrollView>()->SetNormalizedPosition(step / 100.0f);
            driver->Step();
        }
        EXPECT_TRUE(Shows("<b>" + std::to_string(rows - 1))) << "names are not rich text";
        const auto cells = canvas.GetAllInChildren<LeaderboardPlayerCellElementUlmar>(Search::IncludeInactive).size();
        canvas.DestroyImmediate();
        return cells;
    };
    const auto few = cellsAfterScrolling(50);
    EXPECT_LE(few, 11u);
    EXPECT_LE(cellsAfterScrolling(10'000), few);
}

TEST_F(LeaderboardScreensTest, ANameFromElsewhereIsCutToItsRowAndStaysReadable) {
    LaunchInLevel("Trade");
    GameObject& canvas = NewCanvas();
    auto& list = LeaderboardViews::AddList(canvas, Place::Sized({900, 1080}));
    LeaderboardParams board = League(50, 10);
    board.LeaderboardEntryData[9].PlayerName = std::string(60, 'W');
    board.LeaderboardEntryData[11].PlayerName = "Pip";
    list.Initialize(LeaderboardViews::BuildRow, board, true);
    driver->Step();

    const auto nameOfRow = [&](const std::string& start) -> const Text& {
        for (const auto& text : canvas.GetAllInChildren<Text>()) {
            if (text->GetText().starts_with(start)) return *text;
        }
        throw std::out_of_range("No row shows " + start);
    };
    const Text& cut = nameOfRow("WWW");
    EXPECT_TRUE(cut.GetText().ends_with("\u2026")) << cut.GetText();
    EXPECT_LE(cut.Layout().extent.x, cut.GetRectTransform().Width());
    EXPECT_GE(cut.Layout().size, 0.75f * nameOfRow("Pip").Layout().size);
    canvas.DestroyImmediate();
}

TEST_F(LeaderboardScreensTest, TheClimbAlwaysEndsAtTheNewRankAndClosesOnlyItself) {
    LaunchInLevel("Trade");
    struct Climb {
        int rows, playerIndex, previousRank;
    };
    for (const auto [rows, playerIndex, previousRank] :
         {Climb{50, 8, 12}, {50, 2, 45}, {50, 20, 900}, {5, 4, 6}, {50, -1, 5}, {0, -1, 3}}) {
        LeaderboardParams board = League(rows, playerIndex);
        board.PlayerPreviousRank = previousRank;
        Nav::Popup().Register(std::make_shared<LeaderboardProgressPopupParams>(board));
        driver->Wait(2.6f);
        for (const auto& cell : Scene::FindAll<LeaderboardPlayerCellElementUlmar>()) {
            EXPECT_EQ(cell->IsPlayer(), cell->Data().PlayerRank == playerIndex + 1u) << previousRank;
        }
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->Popup().empty(); }, 3)) << previousRank;
    }

    Nav::Popup().Register(std::make_shared<LeaderboardProgressPopupParams>(League(0, -1)));
    driver->Wait(0.6f);
    Nav::Popup().Register("SettingsPopup");
    Nav::Popup().Close();
    driver->Wait(3);
    EXPECT_EQ(driver->Popup(), "SettingsPopup");
}

TEST_F(LeaderboardScreensTest, TheClimbingRowIsDrawnOnlyWithinTheList) {
    LaunchInLevel("Trade");
    const auto worldRect = [](const Component& component) {
        return component.GetObject().Get<RectTransform>()->WorldRect();
    };
    const auto drawnPart = [&](const Component& component) {
        const auto clip = component.GetObject().GetInParents<RectClip>();
        return clip ? worldRect(component).Intersection(worldRect(*clip)) : worldRect(component);
    };
    // With the old place in view, and far below it.
    for (const int previousRank : {24, 45}) {
        LeaderboardParams board = League(50, 20);
        board.PlayerPreviousRank = previousRank;
        Nav::Popup().Register(std::make_shared<LeaderboardProgressPopupParams>(board));
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->Popup() == kProgressPopup; }));
        const Ref<LeaderboardScrollWrapper> list = Scene::Find<LeaderboardScrollWrapper>();

        int framesSeen = 0;
        for (int frame = 0; driver->Popup() == kProgressPopup && frame < 1000; ++frame) {
            driver->Step();
            const Rect window = worldRect(*list).Expanded(1);
            for (const auto& row : Scene::FindAll<LeaderboardPlayerCellElementUlmar>()) {
                const Rect drawn = drawnPart(*row);
                if (!row->IsPlayer() || drawn.IsEmpty()) continue;
                ++framesSeen;
                EXPECT_EQ(drawn.Intersection(window), drawn) << previousRank << " at " << drawn.min.y;
            }
        }
        EXPECT_GT(framesSeen, 30) << previousRank;
        EXPECT_EQ(driver->Popup(), "");
    }
}

TEST_F(LeaderboardScreensTest, TheCarouselPageAndTheGenericRewardPopupShow) {
    LaunchInLevel("Trade");
    GameObject& page = NewCanvas();
    page.Add<LeaderboardCarouselElement>(LeaderboardViews::AddTabs(page, Place::Sized({980, 1370})));
    driver->Wait(1);
    for (const char* text : {"League", "Region", "World", "Reward"}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_TRUE(Shows(LeaderboardDataUlmar::Instance().PlayerName()));
    page.DestroyImmediate();

    const int coins = PlayerData::CurrencyAmount();
    NimbRewardsController::QuickReward(1, std::make_shared<LeagueReward>(LeaderboardMode::League, 3, 149.5f));
    driver->Wait(1);
    EXPECT_TRUE(Shows("Congratulations") && Shows("149.5"));
    Press("Continue");
    driver->Wait(1);
    EXPECT_EQ(driver->Popup(), "");
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins);
}

}  // namespace
