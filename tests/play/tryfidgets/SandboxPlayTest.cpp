/*
 * Plays with the toys themselves, popping boards, holding squishies and flicking spinners, and
 * checks how that play is rewarded. With the new interstitial setting, play fills a percentage bar
 * that ends in a claim popup worth 50 coins; without it, half a board pays the coins directly, and
 * popping and spinning ask for interstitials. Those requests are counted from the log by the
 * fixture, so the game has to quit before the fixture goes. Spin speed and scale are read straight
 * from the toy in the scene.
 */
#include "engine/platform/Input.h"
#include "game/foundation/InputController.h"
#include "game/tryfidgets/toys/ScaleableObjectBehaviour.h"
#include "game/tryfidgets/toys/SpinnerBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetsScaleObjectGameController.h"
#include "play/tryfidgets/SandboxTest.h"

namespace {

constexpr char kNewSystem[] = R"({"NewInterstitialSystemEnabledAndroid":true})";
constexpr Vec2 kToy{540, 1100};

class SandboxPlayTest : public SandboxTest {
protected:
    /// The game logs as it shuts down, so it must go before the count does.
    void TearDown() override { Quit(); }

    // Adds one for each log line that equals this text exactly. If the message changes, the count
    // stays at 0, and the tests that expect 0 would go on passing without proving anything.
    void CountInterstitialRequests() {
        Log::Written().Subscribe(Owner::Run(), [this](LogType, const std::string& line) {
            requests += line == "FidgetInterstitial Started!";
        });
    }

    int Targets(std::string_view name) const {
        return std::ranges::count(driver->Targets(), name, &Driver::Target::name);
    }

    // A failed ASSERT leaves only this helper, not the test that called it; the pop's index in the
    // message tells how far it got.
    void Pop(int count) {
        for (int pop = 0; pop < count; ++pop) ASSERT_TRUE(driver->Tap("Pop")) << pop;
    }

    // Moves 600 units to the left in 0.15 seconds, which gives a positive spin speed; the same
    // stroke to the right gives a negative one.
    void Flick() { driver->Drag({900, 900}, {300, 900}, 0.15f); }
    static float SpinSpeed() { return Scene::Find<SpinnerBehaviour>()->AngularVelocity().y; }
    // The squishy's horizontal scale: 1 at rest and 1.3 when fully pressed.
    static float Swell() {
        return Scene::Find<ScaleableObjectBehaviour>()->ScaleableObject().GetTransform().LocalScale().x;
    }

    // Returns false when the time runs out, so the tests also use it to show that the bar is not
    // full yet.
    bool ClaimOpens(float seconds) {
        return driver->WaitUntil([&] { return driver->Popup() == GameContentTypes::kTryFidgetClaimPopup; }, seconds);
    }

    // Call it while the claim popup is open. Input to the toys is off until the popup closes, and
    // afterwards the coins have grown by 50, the bar is back at zero and input is on again.
    void ExpectClaimPays() {
        const std::int64_t coins = PlayerData::CurrencyAmount();
        EXPECT_FALSE(InputController::Instance()->Active());
        EXPECT_TRUE(PlayUntil([&] { return driver->Popup().empty(); }, Offers::Decline, 30));
        driver->Wait(0.5f);
        EXPECT_EQ(PlayerData::CurrencyAmount(), coins + 50);
        EXPECT_TRUE(Shows("0 %"));
        EXPECT_TRUE(InputController::Instance()->Active());
    }

    int requests = 0;
};

TEST_F(SandboxPlayTest, UnderTheOldSystemHalfABoardPaysAndAWholeOneRefills) {
    // Neither setting turns the new system on, so both launches must pay in the same way and show
    // no bar.
    for (const char* settings : {R"({"tabSystemEnabled":false})", R"({"tryFidgetsBothFacesEnabled":true})"}) {
        SCOPED_TRACE(settings);
        LaunchInSandbox(settings);
        CountInterstitialRequests();
        EXPECT_FALSE(Shows("0 %"));
        for (int round = 0; round < 2; ++round) {
            const std::int64_t coins = PlayerData::CurrencyAmount();
            requests = 0;
            // A board has 20 pops. Nine pay nothing, the tenth earns 50 coins, and the other ten
            // add none, so a round ends at coins + 50 with one request. Finding 20 again in the
            // second round shows that the board was refilled.
            ASSERT_EQ(Targets("Pop"), 20);
            Pop(9);
            // Three seconds would be enough for coins to land, so an unchanged balance means that
            // none were earned.
            driver->Wait(3);
            EXPECT_EQ(PlayerData::CurrencyAmount(), coins);
            Pop(1);
            EXPECT_EQ(PlayerData::CurrencyAmount(), coins) << "not until the first coin lands";
            Pop(10);
            Settle();
            driver->Wait(3);
            EXPECT_EQ(PlayerData::CurrencyAmount(), coins + 50);
            EXPECT_EQ(requests, 1);
        }
        Quit();
    }
}

TEST_F(SandboxPlayTest, EveryBoardCanBeFullyPoppedAndFillsTheBar) {
    LaunchInSandbox(kNewSystem);
    CountInterstitialRequests();
    for (const auto& card : Cards()) {
        SCOPED_TRACE(card->ObjectData().Data().Name());
        card->Click();
        driver->Wait(0.5f);
        // Read from each board, as the number may differ; the last pop must fill the bar whatever
        // it is.
        const int pops = Targets("Pop");
        for (int pop = 0; pop < pops; ++pop) {
            ASSERT_TRUE(driver->Tap("Pop"));
            driver->Wait(0.1f);
        }
        ASSERT_TRUE(ClaimOpens(1));
        ExpectClaimPays();
        EXPECT_EQ(Targets("Pop"), pops);
    }
    EXPECT_EQ(requests, 0);
}

TEST_F(SandboxPlayTest, EverySquishySwellsUnderTheFingerOnly) {
    LaunchInSandbox(kNewSystem);
    OpenTab("TabSquishies");
    for (const auto& card : Cards()) {
        SCOPED_TRACE(card->ObjectData().Data().Name());
        card->Click();
        driver->Wait(0.5f);
        // The press starts beside the toy and glides onto it, then off again while still held. The
        // scale must follow where the finger is, not where it went down.
        driver->Down({20, 1600});
        driver->Glide(driver->FindTarget("Squishy").value(), 0.2f);
        driver->Wait(0.9f);
        EXPECT_NEAR(Swell(), 1.3f, 0.001f);
        driver->Glide({20, 1600}, 0.2f);
        driver->Wait(0.9f);
        EXPECT_NEAR(Swell(), 1, 0.001f);
        driver->Up();
        OpenTab("TabSquishies");
    }
}

TEST_F(SandboxPlayTest, HoldingASquishyFillsTheBarAndThePopupLetsItGo) {
    LaunchInSandbox(kNewSystem);
    OpenTab("TabSquishies");
    driver->Down(kToy);
    // Holding for 18 seconds is too short and 8 more are enough, so the bar fills somewhere
    // between 18 and 26 seconds.
    EXPECT_FALSE(ClaimOpens(18));
    ASSERT_TRUE(ClaimOpens(8));
    driver->Wait(1);
    // The finger is still down here, so only the popup can have let the squishy go.
    EXPECT_NEAR(Swell(), 1, 0.001f);
    driver->Up();
    ExpectClaimPays();

    driver->Down(kToy);
    driver->Wait(1);
    EXPECT_NEAR(Swell(), 1.3f, 0.001f);
}

TEST_F(SandboxPlayTest, TheSquishyControllerCopesWithoutAToy) {
    LaunchInSandbox(kNewSystem);
    Press("TabSquishies");
    ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(Scene::Find<ScaleableObjectBehaviour>()); }));
    // With the toy destroyed, the key and the drag find nothing to act on; they must neither break
    // the game nor move the bar.
    Scene::Find<TryFidgetsScaleObjectGameController>()->DestroyFidget();
    Input::PressKey(Key::Space);
    driver->Drag(kToy, kToy + Vec2(100), 0.3f);
    driver->Wait(1);
    EXPECT_TRUE(Shows("0 %"));
}

TEST_F(SandboxPlayTest, ASpinnerFollowsTheFlickStopsAtAPressAndFillsTheBar) {
    LaunchInSandbox(kNewSystem);
    OpenTab("TabSpinners");
    driver->Drag({300, 900}, {900, 900}, 0.15f);
    EXPECT_LT(SpinSpeed(), -500);
    driver->Tap(kToy);
    EXPECT_EQ(SpinSpeed(), 0);

    Flick();
    const float atFirst = SpinSpeed();
    // One flick does not fill the bar in 15 seconds: the spinner slows to less than half its speed
    // but still turns. The second flick supplies the rest.
    EXPECT_FALSE(ClaimOpens(15));
    EXPECT_GT(SpinSpeed(), 0);
    EXPECT_LT(SpinSpeed(), atFirst / 2);
    Flick();
    ASSERT_TRUE(ClaimOpens(20));
    EXPECT_EQ(SpinSpeed(), 0);
    EXPECT_EQ(Play(1).at(0).name, "Trade") << "the bot claims and leaves";
}

TEST_F(SandboxPlayTest, UnderTheOldSystemTabsAndSpinningAskForInterstitials) {
    LaunchInSandbox();
    driver->SetOnline(false);  // So that none is shown.
    CountInterstitialRequests();
    OpenTab("TabSpinners");
    // Reads the count and sets it back to 0 in one go, so that the requests made by the flicks are
    // counted apart from those of the tab.
    EXPECT_EQ(std::exchange(requests, 0), 3);
    Flick();
    Flick();
    driver->Wait(11);
    EXPECT_EQ(requests, 3);

    OpenTab("TabSquishies");
    // Drops whatever opening the tab asked for; from here on, only holding the squishy could add
    // to the count.
    requests = 0;
    driver->Down(kToy);
    driver->Wait(11);
    EXPECT_NEAR(Swell(), 1.3f, 0.001f);
    EXPECT_EQ(requests, 0);
}

}  // namespace
