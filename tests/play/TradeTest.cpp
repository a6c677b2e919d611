/*
 * Brings a test to a trading table and records the opponent's decisions, the profit ratio of each
 * exchange and the outcome of each level. SitDown comes first, because Put and OpenTrade work with
 * the referee it stores.
 */
#include "play/TradeTest.h"

void TradeTest::SitDown(const std::string& settingChanges, const Action& prepare) {
    LaunchInLevel("Trade", settingChanges, prepare);
    referee = TradingController::Instance();
    player = referee->Player();
    opponent = referee->Opponent();
    // A test may sit down several times, so the records start afresh for each table.
    decisions.clear();
    exchanges.clear();
    outcomes.clear();
    opponent->Decided.Subscribe(referee, [this](TradeActionType action) { decisions.push_back(action); });
    referee->Exchanged.Subscribe(
        referee, [this](const TradeExchangeData& data) { exchanges.push_back(data.PlayerProfitRatio); });
    LevelBehaviour::Completed().Subscribe(referee, [this](bool won) { outcomes.push_back(won); });
    ASSERT_TRUE(AwaitTurn());
}

void TradeTest::SitDownAlone(const std::string& settingChanges) {
    SitDown(settingChanges);
    opponent->SetCanPlay(false);
}

bool TradeTest::AwaitTurn(float seconds) {
    return driver->WaitUntil([] { return PlayerController::Instance()->IsAwaitingMove(); }, seconds);
}

PropBehaviour& TradeTest::Put(CharacterBehaviour& side, int value) {
    const auto kinds = ResourcesController::Instance()->GetAllProps();
    const auto kind = std::ranges::find(kinds, value, [](const PropTemplate& each) { return each.Data().GetValue(); });
    // Takes the first kind with exactly this value, so a test has to name a price that exists.
    if (kind == kinds.end()) throw std::invalid_argument("No toy is worth that");
    // The player's half lies at negative z, and a side other than the player is taken to be the
    // opponent.
    const Vec3 above{0, 2.8f, &side == player.Get() ? -0.8f : 0.8f};
    PropBehaviour& prop = kind->Instantiate({.parent = referee->GetTransform(), .position = above});
    prop.Drop();
    referee->PlaceProp(side, prop);
    return prop;
}

void TradeTest::DragCard() {
    driver->Drag(driver->FindTarget("Toy").value(), {540, 900}, 0.2f);
}

void TradeTest::OpenTrade() {
    DragCard();
    // Makes sure the card really became a toy on the table before waiting for the opponent's
    // answer.
    ASSERT_EQ(referee->PropsPlacedByPlayer().size(), 1u);
    ASSERT_TRUE(AwaitTurn());
}

int TradeTest::OwnedCount() {
    int count = 0;
    for (const InventoryItem& item : PlayerData::PlayerProps()) count += item.Count;
    return count;
}
