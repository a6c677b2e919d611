/*
 * Works the tray of toy cards with simulated touches and compares the captions on the cards with
 * the player's inventory. Sit opens a trading level and returns once the player may move; the
 * helpers then find a card by its prop's ID, read its place and caption, or press its lock. A card
 * counts the toys that can still be put on the table, whereas the inventory also includes those
 * already lying there, so the two numbers may differ.
 */
#include "engine/ui/Text.h"
#include "game/props/ItemController.h"
#include "game/props/slider/InventoryPanelController.h"
#include "game/props/slider/PropSliderItemElement.h"
#include "game/trading/PlayerController.h"
#include "game/trading/TrickBehaviour.h"
#include "play/inventory/InventoryTest.h"
#include "scenes/inventory/Tray.h"
#include "sdk/navigation/Nav.h"

namespace {

using enum ItemName;
using testing::ElementsAre;

constexpr Vec2 kOnTheTable{540, 830};
constexpr Vec2 kToLockButton{0, -72};
// Long enough for a rewarded video to run to its end and for its reward to arrive.
constexpr float kVideoSeconds = 6;

class TrayTest : public InventoryTest {
protected:
    void Sit(const std::string& settings = "{}", const Action& prepare = {}) {
        LaunchInLevel("Trade", settings, prepare);
        AwaitMove();
    }

    void AwaitMove() {
        // A failed assertion returns from this helper only, so the test that called it carries on.
        ASSERT_TRUE(driver->WaitUntil([] { return PlayerController::Instance()->IsAwaitingMove(); }));
        driver->Wait(0.3f);
    }

    /// The cards of the open row, from left to right.
    static std::vector<Ref<PropSliderItemElement>> Cards() { return Scene::FindAll<PropSliderItemElement>(); }

    // Null when the open row has no card for the prop. PlaceOf and Caption use the card unchecked,
    // so the right tab must be open before they are called.
    static Ref<PropSliderItemElement> Card(ItemName name) {
        for (const auto& card : Cards()) {
            if (card->ItemID() == Prop(name).ID()) return card;
        }
        return nullptr;
    }

    static Vec2 PlaceOf(ItemName name) { return Card(name)->GetTransform().Position(); }

    /// Its count, its price or its video button's words.
    static std::string Caption(ItemName name) {
        // All the texts below the card are joined, so a second label left showing beside the right
        // one fails the comparison.
        std::string caption;
        for (const Ref<Text>& text : Card(name)->GetObject().GetAllInChildren<Text>()) caption += text->GetText();
        return caption;
    }

    /// Scrolls to the card and presses the button of its lock.
    void PressLock(ItemName name) {
        // The whole card has to be on the screen, hence the half card width. The loop also ends
        // when the arrow can no longer be tapped, and it never scrolls back to the left.
        while (PlaceOf(name).x > kScreenSize.x - Tray::kCardSize.x / 2 && driver->Tap("ScrollRight"))
            driver->Wait(0.4f);
        driver->Tap(PlaceOf(name) + kToLockButton);
        driver->Step(2);
    }
};

TEST_F(TrayTest, ACardCountsDownOnlyWhenItsToyIsLeftOnTheTable) {
    Sit();
    const Vec2 card = PlaceOf(squaretoy);
    driver->Down(card);
    driver->Glide(kOnTheTable, 0.2f);
    // The toy is carried out to the table and back over the row before it is let go, and a tap
    // follows. Neither may use up a piece.
    driver->Glide(card + Vec2(300, 0), 0.2f);
    driver->Up();
    driver->Tap(card);
    driver->Wait(1);
    EXPECT_EQ(Caption(squaretoy), "x2");

    driver->Drag(card, kOnTheTable, 0.3f);
    EXPECT_EQ(Caption(squaretoy), "x1");
    EXPECT_EQ(Owned(squaretoy).Count, 2) << "the inventory changes only with a trade";
}

TEST_F(TrayTest, TheGestureSettingChoosesBetweenDragAndTap) {
    // With type 2 only a tap places the toy, so a drag leaves x2; with type 0 both gestures place
    // it.
    const std::tuple<int, const char*, const char*> cases[] = {{2, "x2", "x1"}, {0, "x1", "x1"}};
    for (const auto& [type, afterDrag, afterTap] : cases) {
        for (const bool tap : {false, true}) {
            Sit(fmt::format(R"({{"sliderActionType":{}}})", type));
            tap ? driver->Tap(PlaceOf(squaretoy)) : driver->Drag(PlaceOf(squaretoy), kOnTheTable, 0.3f);
            driver->Wait(1.2f);
            EXPECT_EQ(Caption(squaretoy), tap ? afterTap : afterDrag) << type << (tap ? " tap" : " drag");
        }
    }
}

TEST_F(TrayTest, AUsedUpToyLocksAndCanBeBoughtAgainButNotDuringTheTrick) {
    // One of the two toys is taken away beforehand, so that a single drag uses up the card and its
    // caption turns into the price.
    Sit("{}", [] { Inventory().RemoveProp(Prop(squaretoy), 1); });
    driver->Drag(PlaceOf(squaretoy), kOnTheTable, 0.3f);
    EXPECT_EQ(Caption(squaretoy), "150");
    EXPECT_EQ(Owned(squaretoy).UnlockStatus, UnlockType::Coin);

    // The next move has to be open before the drag is tried, or the drag could fail for want of a
    // turn and prove nothing about the lock.
    AwaitMove();
    bool dragged = false;
    PropSliderItemElement::DragStarted().Subscribe(Owner::Run(), [&] { dragged = true; });
    driver->Drag(PlaceOf(squaretoy), PlaceOf(squaretoy) + Vec2(0, 500), 0.3f);
    EXPECT_FALSE(dragged);

    TrickBehaviour::TrickStateChanged().Raise(true);
    // While the trick runs the lock does not sell, so the starting 200 coins stay.
    PressLock(squaretoy);
    EXPECT_EQ(PlayerData::CurrencyAmount(), 200);
    TrickBehaviour::TrickStateChanged().Raise(false);
    // Exactly the price is enough and leaves 0.
    PlayerData::SetCurrencyAmount(150);
    PressLock(squaretoy);
    EXPECT_EQ(PlayerData::CurrencyAmount(), 0);
    EXPECT_EQ(Caption(squaretoy), "x2");
    // The toy on the table is still owned, so 1 + 2 bought make 3, while the card offers only the
    // 2 that are free.
    EXPECT_EQ(Held(squaretoy), Holding(3, UnlockType::Unlocked));
}

TEST_F(TrayTest, WithTooFewCoinsAVideoGivesTheToyEvenOnceItsCardAndPopupAreGone) {
    Sit("{}", [] { PlayerData::SetCurrencyAmount(149); });
    PressLock(Popsicle);
    EXPECT_EQ(driver->Popup(), "NotEnoughCoinPopup");
    Press("Decline");
    driver->Wait(1);
    EXPECT_EQ(driver->Popup(), "");
    EXPECT_EQ(Held(Popsicle), Holding(0, UnlockType::Coin));

    PressLock(Popsicle);
    Press("Accept");
    driver->Wait(kVideoSeconds);
    EXPECT_EQ(driver->Popup(), "");
    EXPECT_EQ(Caption(Popsicle), "x1");

    PressLock(ManPopit);
    Press("Accept");
    // The row is rebuilt and the popup closed while the video is still running, so the reward has
    // to reach the inventory without the card or the popup that asked for it.
    InventoryPanelController::Instance()->InitializeInventoryPanel({});
    Nav::Popup().Close();
    driver->Wait(kVideoSeconds);
    EXPECT_EQ(Held(ManPopit), Holding(1, UnlockType::Unlocked));
    EXPECT_EQ(PlayerData::CurrencyAmount(), 149);
}

TEST_F(TrayTest, OneVideoOpensAVideoLockAndASkippedOneDoesNot) {
    Sit();
    PressLock(Tricolor);
    Press("Skip");
    driver->Wait(1);
    EXPECT_EQ(Caption(Tricolor), "Free");
    PressLock(Tricolor);
    driver->Wait(kVideoSeconds);
    EXPECT_EQ(Caption(Tricolor), "x2");
}

TEST_F(TrayTest, CountedVideosAddUpAcrossLaunches) {
    // Each round is a new launch, so the videos watched so far must come from the save. The third
    // one gives the toys and sets the counter back to 0.
    for (const char* caption : {"1/3", "2/3", "x2"}) {
        Sit(R"({"rewardedCountEnabled":true,"popItPropsRemoteData":"Tricolor:3:3"})");
        PressLock(Tricolor);
        driver->Wait(kVideoSeconds);
        EXPECT_EQ(Caption(Tricolor), caption);
    }
    EXPECT_EQ(Owned(Tricolor).CurrentRewardedCount, 0);
}

TEST_F(TrayTest, ArrowsTurnWholePagesAndHideAtTheEnds) {
    Sit();
    Press("TabSpinner");
    driver->Wait(0.1f);
    ASSERT_EQ(Cards().size(), 10u);
    // Gives the index of the card that now stands where the first one stood at the start, within
    // one unit, or the number of cards if none does.
    const auto leftmost = [edge = Cards()[0]->GetTransform().Position().x] {
        const auto isAtEdge = [edge](const auto& card) {
            return std::abs(card->GetTransform().Position().x - edge) < 1;
        };
        const auto cards = Cards();
        return std::ranges::find_if(cards, isAtEdge) - cards.begin();
    };
    std::vector<std::ptrdiff_t> stops;
    for (const char* arrow : {"ScrollRight", "ScrollLeft"}) {
        // A hidden arrow cannot be tapped, which ends the loop; the limit of 9 stops it if an
        // arrow never hides.
        while (stops.size() < 9 && driver->Tap(arrow)) {
            driver->Wait(0.4f);
            stops.push_back(leftmost());
        }
    }
    // A page is four cards, and the row of ten stops with its last four in view: 0 to 4, then only
    // to 6. Going back, it turns to 2 and then stops at 0.
    EXPECT_THAT(stops, ElementsAre(4, 6, 2, 0));
    EXPECT_TRUE(std::ranges::is_sorted(Cards(), {}, [](const auto& card) {
        return ResourcesController::Instance()->GetPropData(card->ItemID())->GetValue();
    }));
}

TEST_F(TrayTest, AClosedTabKeepsCountOfWhatArrives) {
    Sit();
    // Both props belong to a tab that is not open yet: Crown goes from 0 to 2 and Alien from 2 to
    // 4 before their cards are looked at.
    ItemController::Instance()->AddPackItems(PropPack(Guid(), {&Prop(Crown), &Prop(Alien)}));
    Press("TabCute");
    driver->Wait(0.1f);
    EXPECT_EQ(Caption(Crown), "x2");
    EXPECT_EQ(Caption(Alien), "x4");
}

TEST_F(TrayTest, TheClassicRowGrowsWithNewToysAndWithoutConsumablesHidesEmptyCards) {
    Sit(R"({"tabSystemEnabled":false,"consumableItemsEnabled":false})",
        [] { Inventory().RemoveProp(Prop(squaretoy), 1); });
    EXPECT_FALSE(driver->FindTarget("TabCute"));
    EXPECT_EQ(Cards().size(), 12u);
    driver->Drag(PlaceOf(squaretoy), kOnTheTable, 0.3f);
    // Without consumables a used-up card leaves the row instead of turning into a lock with a
    // price.
    EXPECT_FALSE(Card(squaretoy));

    ItemController::Instance()->AddPackItems(PropPack(Guid(), {&Prop(Crown)}));
    // A toy that is new to the player gets its card at the right end of the row.
    EXPECT_EQ(Cards().back(), Card(Crown));
    EXPECT_EQ(Caption(Crown), "x2");
}

}  // namespace
