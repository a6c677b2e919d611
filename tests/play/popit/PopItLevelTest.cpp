/*
 * Plays boards of pops with simulated touches and checks progress, sounds, tilt and the saved
 * cursors that choose the next board. Level and Board look up the current objects at each call,
 * because a new level brings new ones; Board also needs a board to exist, which is not so while a
 * premium offer is open. The fixture listens in on the sound through an audio output of its own.
 */
#include "engine/assets/Assets.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/minigames/popit/BoardBehaviour.h"
#include "game/minigames/popit/PopBehaviour.h"
#include "game/minigames/popit/PopItAsmrLevelBehaviour.h"
#include "game/minigames/popit/PopItController.h"
#include "game/minigames/popit/PopRay.h"
#include "play/PlayTest.h"
#include "scenes/popit/PopItCatalogue.h"

namespace {

// Notes the address of each clip instead of playing it, so tests can count the sounds and tell
// whether two of them used the same clip.
class Loudspeaker : public AudioOutput {
public:
    VoiceId Play(const SoundClip& clip, const SoundSettings& /*settings*/) override {
        heard.push_back(&clip);
        return {};
    }

    std::vector<const SoundClip*> heard;
};

class PopItLevelTest : public PlayTest {
protected:
    PopItLevelTest() { audio = &speaker; }
    // The speaker is a member of this class and is destroyed before the base class is. The game
    // has to stop here, while its audio output still exists.
    ~PopItLevelTest() override { Quit(); }

    void LaunchPopIt(const std::string& settings = "{}", const Action& prepare = {}) {
        LaunchInLevel("PopIt", settings, prepare);
        driver->Wait(1);
    }

    static Ref<PopItAsmrLevelBehaviour> Level() {
        return InGameController::Instance()->CurrentLevel().As<PopItAsmrLevelBehaviour>();
    }
    static BoardBehaviour& Board() { return *Level()->PlayerBoard(); }
    static Vec2 PlaceOf(int pop) { return Driver::OnScreen(Board().Pops().at(pop)->GetTransform().Position()); }
    static auto Popped() {
        return std::ranges::count_if(Board().Pops(), [](auto& pop) { return pop->IsClicked; });
    }

    void PlayIntoNextPopIt() {
        InGameController::Instance()->ForcedLevelName = "PopIt";
        // The reference turns false once the first level is destroyed, which is how the wait below
        // notices the change.
        const auto first = Level();
        ASSERT_TRUE(PlayUntil([&] { return !first; }));
        driver->Wait(1);
    }

    Loudspeaker speaker;
};

TEST_F(PopItLevelTest, EachPopCountsOnceAndTheLastWinsTheLevel) {
    LaunchPopIt();
    ASSERT_EQ(Board().Pops().size(), 30u);
    EXPECT_TRUE(Shows("Tap To Pop"));

    // The same pop twice and a point off the board count as one pop of 30, shown as 3 %.
    for (const Vec2& point : {PlaceOf(0), PlaceOf(0), Vec2(540, 1650)}) {
        driver->Tap(point);
        driver->Wait(0.6f);
    }
    EXPECT_EQ(driver->Panel(), "InGamePanel");
    EXPECT_TRUE(Shows("3 %"));
    EXPECT_EQ(Board().Pops()[0]->GetObject().GetInChildren<MeshRenderer>()->BlendShapeWeight(), 100);

    speaker.heard.clear();
    // Five more pops make 6 of 30, which is 20 %. Their clips take turns: the second differs from
    // the first, and the fifth is the first again.
    driver->Drag(PlaceOf(5), PlaceOf(9), 0.5f);
    EXPECT_TRUE(Shows("20 %"));
    ASSERT_EQ(speaker.heard.size(), 5u);
    EXPECT_NE(speaker.heard[0], speaker.heard[1]);
    EXPECT_EQ(speaker.heard[0], speaker.heard[4]);

    EXPECT_TRUE(Play(1).at(0).won);
    EXPECT_EQ(PlayerData::LastAsmrBoardIndex(), 1);
}

TEST_F(PopItLevelTest, PlaysWithoutBarAndSound) {
    LaunchPopIt(R"({"popItProgressEnabled":false,"soundEnabled":false})");
    driver->Tap(PlaceOf(0));
    driver->Wait(0.5f);
    EXPECT_THAT(driver->Texts(), testing::Not(testing::Contains(testing::EndsWith(" %"))));
    EXPECT_TRUE(Play(1).at(0).won);
    EXPECT_THAT(speaker.heard, testing::IsEmpty());
}

TEST_F(PopItLevelTest, AFlurryOfPressesNeitherTipsNorTurnsTheBoard) {
    LaunchPopIt();
    const Transform& board = Board().GetTransform();
    float steepest = 0;
    for (int press = 0; press < 40; ++press) {
        // Thirty presses near one end and ten near the other, four frames apart, so each comes
        // before the last swing has died down.
        Board().PunchRotation(Board().Pops()[press < 30 ? 2 : 27]->GetTransform());
        driver->Step(4);
        steepest = std::max({steepest, Angle(board.Up(), kUp), Angle(board.Forward(), kForward)});
    }
    // The lower bound proves that the board moves at all, the upper one that the pushes do not add
    // up.
    EXPECT_GT(steepest, 2);
    EXPECT_LT(steepest, 12);

    driver->Wait(0.8f);
    EXPECT_NEAR(Angle(board.Up(), kUp) + Angle(board.Forward(), kForward), 0, 0.1f);
}

TEST_F(PopItLevelTest, HiddenItIgnoresInputAndThenGoesOn) {
    LaunchPopIt();
    const Vec2 first = PlaceOf(0);
    driver->Tap(PlaceOf(1));
    Level()->GetObject().Suspend();
    driver->Tap(first);
    driver->Wait(1);
    Level()->GetObject().SetActive(true);
    // Only the pop pressed before the hiding is down; the touch in between is not saved up for
    // later.
    EXPECT_EQ(Popped(), 1);
    EXPECT_TRUE(Play(1).at(0).won);
}

TEST_F(PopItLevelTest, EveryBoardHasItsRowsInOrderAndEveryPopWithinReach) {
    LaunchPopIt();
    // A copy, so adding the premium boards leaves the controller's own list as it was.
    std::vector<BoardTemplate> boards = PopItController::Instance()->Boards();
    for (const BoardTemplate& premium : PopItCatalogue::PremiumBoards()) {
        EXPECT_TRUE(Assets::HasSprite(premium.thumbnail));
        boards.push_back(premium);
    }
    // The level's own board would lie in the same place as those under test, and its pops could be
    // found in their stead.
    Board().GetObject().DestroyImmediate();

    for (const BoardTemplate& entry : boards) {
        SCOPED_TRACE(entry.name);
        BoardBehaviour& board = entry.Instantiate<BoardBehaviour>(Level()->PlayerBoardSpawnPoint());
        std::vector<int> rows;
        // Starts farther back than any pop, so the first one opens a row.
        Vec3 previous(0, 0, 100);
        for (const auto& pop : board.Pops()) {
            const Vec3 place = pop->GetTransform().Position();
            // A drop in z of more than 0.01 begins a new row; within a row x must grow. Two rows
            // of three pops thus give the counts 3 and 3, to be compared with the board's own
            // list.
            if (place.z < previous.z - 0.01f) {
                rows.push_back(0);
            } else {
                EXPECT_GT(place.x, previous.x);
            }
            ++rows.back();
            previous = place;

            pop->Highlight();
            const Vec2 point = Driver::OnScreen(place);
            EXPECT_TRUE(PressablePopAt<PopBehaviour>(point) == pop);
            // These limits keep every pop inside the part of the screen meant for the board.
            EXPECT_TRUE(point.x > 60 && point.x < 1020 && point.y > 300 && point.y < 1370) << point.x << " " << point.y;
        }
        EXPECT_EQ(rows, board.BoardLineCount());
        board.GetObject().DestroyImmediate();
    }
}

TEST_F(PopItLevelTest, AForcedBoardIsPlayedOnceAndLeavesTheOrderAlone) {
    LaunchPopIt("{}", [] {
        PlayerData::SetLastAsmrBoardIndex(2);
        BoardTemplate forced = PopItCatalogue::PremiumBoards().at(0);
        // Renamed so that the forced board cannot be mistaken for one from the catalogue.
        forced.name = "Big Nimbrel";
        PopItController::Instance()->ForceNextAsmrBoard(forced);
    });
    EXPECT_EQ(Board().GetObject().Name(), "Big Nimbrel");
    EXPECT_EQ(Board().GetTransform().LocalScale(), Vec3(0.8f));
    PlayIntoNextPopIt();
    // The board at the saved cursor 2 comes next, so the forced one did not move the cursor.
    EXPECT_EQ(Board().GetObject().Name(), "bear");
}

TEST_F(PopItLevelTest, SavedCursorsOutsideTheirListsStartOver) {
    LaunchPopIt();
    PopItController& catalogue = *PopItController::Instance();
    const int count = static_cast<int>(catalogue.Boards().size());
    // One past the end, below the start, and the largest integer, to which 1 cannot be added. Each
    // counts as the first board, so finishing it leads to 1.
    for (const int cursor : {count, -1, std::numeric_limits<int>::max()}) {
        PlayerData::SetLastAsmrBoardIndex(cursor);
        PlayerData::SetLastDiceBoardIndex(cursor);
        EXPECT_EQ(catalogue.GetAsmrBoard().name, "rainbow");
        EXPECT_EQ(catalogue.GetDiceBoard().name, "rainbow");
        catalogue.AsmrBoardFinished();
        catalogue.DiceBoardFinished();
        EXPECT_EQ(PlayerData::LastAsmrBoardIndex(), 1);
        EXPECT_EQ(PlayerData::LastDiceBoardIndex(), 1);
    }
    // Finishing the last board of the list leads back to the first.
    PlayerData::SetLastAsmrBoardIndex(count - 1);
    catalogue.AsmrBoardFinished();
    EXPECT_EQ(PlayerData::LastAsmrBoardIndex(), 0);
}

TEST_F(PopItLevelTest, ThePremiumBoardIsPlayedOnlyForAWatchedVideo) {
    LaunchInLevel("MegaPopIt", R"({"premiumPopItEnabled":true,"miniGameOrder":"PopIt"})");
    const auto playToOffer = [&] {
        InGameController::Instance()->ForcedLevelName = "PopIt";
        ASSERT_TRUE(PlayUntil([&] { return driver->Popup() == "PremiumPopItPopup"; }));
        // The level is already there but has no board, since the answer to the offer decides which
        // one is laid out.
        EXPECT_FALSE(Level()->PlayerBoard());
    };
    const auto hasBoard = [] { return static_cast<bool>(Level()->PlayerBoard()); };

    playToOffer();
    ASSERT_TRUE(PlayUntil(hasBoard, Offers::Take));
    EXPECT_EQ(Board().GetObject().Name(), "unicorn");

    playToOffer();
    ASSERT_TRUE(PlayUntil(hasBoard, Offers::Decline));
    EXPECT_EQ(Board().GetObject().Name(), "strawberry");
}

TEST_F(PopItLevelTest, NoPremiumOfferComesBetweenIntervalsOrWithoutOne) {
    // With an interval of 2 and the cursor at 1 no offer is due, and an interval of 0 means none
    // at all. A board that is there soon after the start shows that the level waited for no
    // answer.
    for (const std::string interval : {"2", "0"}) {
        LaunchPopIt(R"({"premiumPopItEnabled":true,"premiumPopItInterval":)" + interval + "}",
                    [] { PlayerData::SetLastAsmrBoardIndex(1); });
        EXPECT_TRUE(Level()->PlayerBoard());
        Quit();
    }
}

}  // namespace
