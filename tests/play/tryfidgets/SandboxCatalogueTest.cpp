/*
 * Launches the whole game with scripted remote settings, enters the sandbox and checks the row of
 * toy cards: their order, the lock on each, and how coins or videos open it. The remote list is a
 * string of entries parted by commas, a toy name followed by fields after colons. Cards are
 * addressed by their index on the open page, so the entries listed first decide which toy an index
 * means. Restart followed by Enter shows what was stored.
 */
#include "engine/ui/RectTransform.h"
#include "game/tryfidgets/panel/TryFidgetsItemPanelController.h"
#include "game/tryfidgets/toys/SpinnerBehaviour.h"
#include "play/tryfidgets/SandboxTest.h"

namespace {

using SandboxCatalogueTest = SandboxTest;
using Names = std::vector<std::string>;

TEST_F(SandboxCatalogueTest, TheRemoteListOrdersAndLocksToysAndItsBadEntriesAreSkipped) {
    LaunchInSandbox(R"({"rewardedCountEnabled":true,"tryFidgetPopitRemoteData":
        "Frog:3:4,Yoda,Burger:2:3000,Burger:2:3000,Dino:x,Fries:2,Carrot:3:many, Rainbow:0,Unicorn:0,Popsicle:1"})");
    // Yoda and the Rainbow entry with a space before it get no card here, the repeated Burger gets
    // two, and entries with an unreadable number keep their place. Toys that the list leaves out
    // follow after Popsicle.
    EXPECT_EQ(CardNames(10), (Names{"Frog", "Burger", "Burger", "Dino", "Fries", "Carrot", "Unicorn", "Popsicle",
                                    "Apple", "Avocado"}));
    const auto cards = Cards();
    EXPECT_EQ(cards.size(), 25u);
    // The second field picks the kind of lock and the third its amount: Frog:3:4 asks for 4
    // videos, Burger:2:3000 for 3000 coins.
    EXPECT_EQ(cards[0]->ObjectData().Data().RewardedCount(), 4);
    EXPECT_EQ(cards[1]->ObjectData().Data().UnlockPrice(), 3000);
    // Dino:x has no readable kind, Fries:2 no price and Carrot:3:many no readable count; they fall
    // back to a coin lock.
    for (const int skipped : {3, 4, 5}) EXPECT_EQ(cards[skipped]->UnlockStatus(), UnlockType::Coin) << skipped;
    EXPECT_EQ(cards[7]->UnlockStatus(), UnlockType::Pack);
    EXPECT_EQ(std::ranges::count_if(cards, [](const auto& card) { return card->ObjectData().IsUnlocked(); }), 2);

    EXPECT_TRUE(TryFidgetsItemPanelController::OrderedObjects({}).empty());
}

TEST_F(SandboxCatalogueTest, CoinsBuyAToyOnceAndForGood) {
    LaunchInSandbox(R"({"tryFidgetPopitRemoteData":"Apple:0,Burger:2:900,Burger:2:900"})");
    // One coin short of the price of 900, so the press must change nothing.
    PlayerData::SetCurrencyAmount(899);
    Press("Buy");
    EXPECT_FALSE(Owns(1));

    PlayerData::SetCurrencyAmount(900);
    // The list names Burger twice, so two cards carry the same toy. The first pass spends the 900
    // coins; the second opens the other card's lock with 0 coins left, which shows that the toy is
    // not charged for again.
    for (int card = 0; card < 2; ++card) {
        driver->Wait(1);
        Press("Buy");
        EXPECT_TRUE(Owns(1));
        EXPECT_EQ(PlayerData::CurrencyAmount(), 0);
    }
    EXPECT_FALSE(Shows("900")) << "both of its locks are open";

    // Counted before the restart, so that loading the saved game can neither lose a toy nor add
    // one twice.
    const int owned = PlayerData::OwnedObjects().Count();
    Restart();
    Enter();
    EXPECT_TRUE(Owns(1));
    EXPECT_EQ(PlayerData::OwnedObjects().Count(), owned);
}

TEST_F(SandboxCatalogueTest, OneVideoUnlocksAToyWhileVideosAreNotCounted) {
    LaunchInSandbox(R"({"rewardedCountEnabled":false,"tryFidgetPopitRemoteData":"Apple:0,Frog:3:5"})");
    // With counting off, the 5 in Frog:3:5 has no effect and a single video is enough.
    Press("Watch");
    EXPECT_TRUE(driver->WaitUntil([] { return Owns(1); }));
    Restart();
    Enter();
    EXPECT_TRUE(Owns(1));
    EXPECT_FALSE(driver->FindTarget("Watch"));
}

TEST_F(SandboxCatalogueTest, CountedVideosAddUpAcrossRestarts) {
    LaunchInSandbox(R"({"rewardedCountEnabled":true,"tryFidgetPopitRemoteData":"Apple:0,Frog:3:3"})");
    Press("Watch");
    EXPECT_TRUE(driver->WaitUntil([&] { return Shows("1/3"); }));
    Restart();
    Enter();
    EXPECT_TRUE(Shows("1/3"));
    Press("Watch");
    EXPECT_TRUE(driver->WaitUntil([&] { return Shows("2/3"); }));
    EXPECT_FALSE(Owns(1));
    Press("Watch");
    EXPECT_TRUE(driver->WaitUntil([] { return Owns(1); }));
    // Once the toy is owned its counter is dropped, not kept at 3.
    EXPECT_EQ(PlayerData::TryFidgetRewardedWatchedObjects().Count(), 0);
}

TEST_F(SandboxCatalogueTest, ABoughtToyCanBePickedAndSoCanACardThatTheRowCarriesAway) {
    LaunchInSandbox();
    driver->SetOnline(false);  // So that no interstitial comes over the cards.
    OpenTab("TabSpinners");
    const auto toy = [] { return Scene::Find<SpinnerBehaviour>()->GetObject().Name(); };
    PlayerData::SetCurrencyAmount(2400);
    // The point is kept because the Buy target goes away with the purchase: the first tap there
    // buys the toy, the second picks it.
    const Vec2 lock = *driver->FindTarget("Buy");
    driver->Tap(lock);
    ASSERT_EQ(CardNames(4), (Names{"Batman", "Circular", "Dolar", "Flower"}));
    ASSERT_TRUE(Owns(3));
    driver->Tap(lock);
    EXPECT_EQ(toy(), "Flower");

    // Picking the flower glides the row to it, and the card pressed meanwhile slides from under the finger.
    const Rect circular = Cards()[1]->GetObject().Get<RectTransform>()->WorldRect();
    // Pressing 30 units inside the right edge means that two steps of gliding are enough to move
    // the card away before the finger lifts.
    driver->Down({circular.max.x - 30, circular.Center().y});
    driver->Step(2);
    driver->Up();
    EXPECT_EQ(toy(), "Circular");
}

}  // namespace
