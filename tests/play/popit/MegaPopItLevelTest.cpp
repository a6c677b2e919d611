/*
 * Presses the single large pop of a timed level and counts the money that its flying coins bring.
 * LaunchMega notes the balance after the start, so Earned gives the gain since the latest launch
 * and has a meaning only after one.
 */
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/meta/IEconomyController.h"
#include "game/minigames/popit/mega/MegaPopBehaviour.h"
#include "game/minigames/popit/mega/MegaPopItMovingCoin.h"
#include "play/PlayTest.h"

namespace {

class MegaPopItLevelTest : public PlayTest {
protected:
    void LaunchMega(const std::string& settings = "{}") {
        LaunchInLevel("MegaPopIt", settings);
        driver->Wait(1);
        _coinsAtStart = PlayerData::CurrencyAmount();
        pop = Scene::Find<MegaPopBehaviour>();
        place = Driver::OnScreen(pop->GetTransform().Position());
    }

    int Earned() const { return PlayerData::CurrencyAmount() - _coinsAtStart; }
    static int LevelCoins() {
        return GameController::Instance()->EconomyController().GetLevelCoinEarn(PlayerData::PlayerLevel());
    }

    Ref<MegaPopBehaviour> pop;
    Vec2 place{0};

private:
    int _coinsAtStart = 0;
};

TEST_F(MegaPopItLevelTest, EveryPressPaysOnLandingTheFirstIncluded) {
    LaunchMega(R"({"megaPopItDividedGivenCoin":10})");
    const int value = LevelCoins() / 10;
    // The division drops the remainder. A value of 0 would let the sums below hold without any
    // coin being paid.
    ASSERT_GT(value, 0);

    driver->Tap(place);
    // This tap comes while the pop is still down and earns nothing. The coin of the first is still
    // flying after one second and has landed by 1.7.
    driver->Tap(place);
    driver->Wait(1);
    EXPECT_EQ(Earned(), 0);
    driver->Wait(0.7f);
    EXPECT_EQ(Earned(), value);

    driver->Tap(place);
    driver->Wait(1.5f);
    EXPECT_EQ(Earned(), 2 * value);
    // Inactive objects are searched too, so a landed coin must be gone and not just hidden.
    EXPECT_FALSE(Scene::Find<MegaPopItMovingCoin>(Search::IncludeInactive));
}

TEST_F(MegaPopItLevelTest, TheClockRunsFromTheFirstTouchAndEndsThePopping) {
    LaunchMega(R"({"megaPopItGivenTime":7,"megaPopItDividedGivenCoin":1})");
    GameObject& level = InGameController::Instance()->CurrentLevel()->GetObject();
    level.Suspend();
    // A touch on the hidden level neither presses the pop nor starts the clock; otherwise the 7
    // seconds would be over within the wait of 12.
    driver->Tap(place);
    level.SetActive(true);
    driver->Wait(12);
    EXPECT_EQ(Earned(), 0);

    // A touch beside the pop is enough to start the clock. After 6.5 seconds half a second is
    // left, which is shown rounded up as 1.
    driver->Tap(Vec2(540, 1650));
    driver->Wait(0.5f);
    EXPECT_TRUE(Shows("7"));
    driver->Wait(6);
    EXPECT_TRUE(Shows("1"));

    // Pressed just before time runs out, so its coin lands after the end. With a divisor of 1 it
    // is worth all of the level's coins.
    driver->Tap(place);
    driver->Wait(0.6f);
    EXPECT_FALSE(driver->Targets().empty());
    driver->Tap("Pop");
    driver->Wait(2);
    EXPECT_EQ(Earned(), LevelCoins()) << "the coin in flight lands, and the late press sends none";
    EXPECT_TRUE(Play(1).at(0).won);
}

TEST_F(MegaPopItLevelTest, SenselessSettingsCostNothingAndStillEndTheLevel) {
    // Zero tries the division and -1 a negative payment. Neither may change the balance or keep
    // the level from ending.
    for (const std::string number : {"0", "-1"}) {
        LaunchMega(R"({"megaPopItGivenTime":)" + number + R"(,"megaPopItDividedGivenCoin":)" + number + "}");
        driver->Tap(place);
        EXPECT_TRUE(pop->IsClicked);
        driver->Wait(2);
        EXPECT_EQ(Earned(), 0);
        EXPECT_TRUE(Play(1).at(0).won);
        Quit();
    }
}

}  // namespace
