/*
 * Leaves a level for the sandbox and comes back, checking that the level is as it was: the same
 * panel, texts and tray, and still playable to its end. Further tests cover a turn that passes to
 * the player during the visit, a hint whose level object has been destroyed, and the setting that
 * removes the button. A visit starts at the TryFidgets button and ends with Back, and the state to
 * compare is taken before the first one.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/props/slider/InventoryPanelController.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/TradingController.h"
#include "game/tryfidgets/toys/TryFidgetPopItPlayerBehaviour.h"
#include "game/ui/tutorials/TutorialController.h"
#include "local/service/GameMasterService.h"
#include "play/tryfidgets/SandboxTest.h"
#include "sdk/navigation/Nav.h"

namespace {

using SandboxVisitTest = SandboxTest;

TEST_F(SandboxVisitTest, EveryLevelWaitsUntouchedAndIsThenPlayedToItsEnd) {
    // The order comes from the service's settings, so a mini game added there is tested without a
    // change here.
    const std::string miniGames = ParseJson(GameMasterService::ReadSettings()).value().at("miniGameOrder");
    for (const std::string& level : Split("Trade," + miniGames, ',')) {
        SCOPED_TRACE(level);
        LaunchInLevel(level);
        driver->Wait(level == "PopItDice" ? 5 : 2);  // The duel's hint comes with its first roll.
        // Taken after the wait, once the level's opening hints are up; a text that appeared later
        // would make the comparison after the visit fail.
        const bool hadTray = InventoryPanelController::Instance()->IsInventoryPanelEnabled();
        const std::vector<std::string> texts = driver->Texts();

        // The second visit shows that the first left nothing behind.
        for (int visit = 0; visit < 2; ++visit) {
            Enter();
            EXPECT_TRUE(Shows("Tap To Pop"));
            EXPECT_FALSE(InventoryPanelController::Instance()->IsInventoryPanelEnabled());
            // If these gestures reached the level or it ran on during the wait, its texts or the
            // panel would differ afterwards.
            driver->Drag({300, 1200}, {800, 1200}, 0.4f);
            driver->Tap(Vec2(540, 800));
            driver->Wait(5);
            ASSERT_EQ(driver->Panel(), GameContentTypes::kTryFidgetsPanel);

            Press("Back");
            Settle();
            ASSERT_EQ(driver->Panel(), GameContentTypes::kMainMenuPanel);
            EXPECT_FALSE(Scene::Find<TryFidgetPopItPlayerBehaviour>());
            EXPECT_EQ(InventoryPanelController::Instance()->IsInventoryPanelEnabled(), hadTray);
            EXPECT_EQ(driver->Texts(), texts) << "the level's own hint is back";
        }
        EXPECT_EQ(Play(1).at(0).name, level);
        Quit();
    }
}

TEST_F(SandboxVisitTest, ATurnThatComesBackDuringTheVisitCanBePlayed) {
    LaunchInLevel("Trade");
    driver->Wait(2);
    const auto referee = TradingController::Instance();
    // Ends the player's turn, so that the sandbox is entered while the opponent is busy. The five
    // seconds there let the turn come back before Back is pressed.
    referee->Player()->ForceAction(TradeActionType::Approve);
    ASSERT_TRUE(driver->WaitUntil([&] { return !referee->IsPlayersTurn(); }));
    ASSERT_TRUE(driver->Tap("TryFidgets"));
    driver->Wait(5);
    ASSERT_EQ(driver->Panel(), GameContentTypes::kTryFidgetsPanel);
    ASSERT_TRUE(referee->IsPlayersTurn());

    Press("Back");
    EXPECT_EQ(Play(1).at(0).name, "Trade");
}

TEST_F(SandboxVisitTest, AHintWhoseLevelIsGoneIsReplayedWithoutItsAction) {
    LaunchInLevel("Trade");
    driver->Wait(2);
    // Clears the level's own hint, so the one replayed after the visit can only be the one started
    // below.
    TutorialController::Instance()->StopActiveTutorial();
    driver->Wait(0.2f);
    Nav::Panel().ChangePanel(GameContentTypes::kMainMenuPanel);
    GameObject& oldLevel = Scene::Create("Old level");
    // The hint belongs to an object that is destroyed before the visit. Its text must still come
    // back, but its action must not run: the callback fails the test if the closing tap reaches
    // it.
    TutorialController::Instance()->Play(
        TutorialType::Tap, oldLevel, [] { FAIL(); }, "Old hint");
    oldLevel.Destroy();

    Enter();
    Press("Back");
    Settle();
    EXPECT_TRUE(Shows("Old hint"));
    driver->Tap(Vec2(540, 1000));
    driver->Wait(1);
    EXPECT_FALSE(Shows("Old hint"));
}

TEST_F(SandboxVisitTest, TheButtonFollowsItsSetting) {
    LaunchInLevel("Trade", R"({"tryFidgetsEnabled":false})");
    driver->Wait(2);
    // Finding Settings proves that the menu is up, so the missing button is due to the setting.
    EXPECT_TRUE(driver->FindTarget("Settings"));
    EXPECT_FALSE(driver->FindTarget("TryFidgets"));
}

}  // namespace
