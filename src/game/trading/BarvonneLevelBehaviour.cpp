/*
 * Carries a trading level from stocking to its outcome. Configuring spawns both stocks from one
 * filtered copy of the player's inventory and then subscribes to the events that drive the rest:
 * the landing of the table, each exchange, the trade goal and an empty player stock. The last two
 * meet in one guarded ending. The level's own events live in a slot rather than in the object, so
 * listeners can subscribe without having a level at hand.
 */
#include "game/trading/BarvonneLevelBehaviour.h"

#include "engine/core/Slot.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/props/PlayerPropController.h"
#include "game/props/ResourcesController.h"
#include "game/props/slider/InventoryPanelController.h"
#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TableFallBehaviour.h"
#include "game/trading/TradingController.h"
#include "game/ui/panels/InGamePanelParams.h"
#include "game/ui/panels/MainMenuPanel.h"
#include "game/ui/tutorials/TutorialController.h"
#include "sdk/runtime/ZorbRateUsController.h"

namespace {

struct TradingLevelEvents {
    Event<float> profitUpdated;
    Event<> readyToPlay;
};

constexpr int kDragAction = 1;
constexpr int kMostCopies = 100;  ///< Counts are remote or saved, and no level gets through more.

// A count of 250 yields 100 copies, and zero or less yields none. The copies start inactive, as
// children of their holder.
void AddCopies(PropList& stock, const PropTemplate& kind, int count, CharacterBehaviour& holder, Vec3 position) {
    for (int copy = 0; copy < std::min(count, kMostCopies); ++copy) {
        stock.emplace_back(kind.Instantiate(
            {.parent = holder.GetTransform(), .position = position, .rotation = kNoRotation, .active = false}));
    }
}

}  // namespace

Event<float>& BarvonneLevelBehaviour::ProfitUpdated() {
    return Slot<TradingLevelEvents>().profitUpdated;
}

Event<>& BarvonneLevelBehaviour::ReadyToPlay() {
    return Slot<TradingLevelEvents>().readyToPlay;
}

bool BarvonneLevelBehaviour::IsCurrent() {
    // The cast decides, so a level derived from this class counts as well.
    return static_cast<bool>(InGameController::Instance()->CurrentLevel().As<BarvonneLevelBehaviour>());
}

void BarvonneLevelBehaviour::Configure() {
    LevelBehaviour::Configure();
    SetProps();

    const auto referee = TradingController::Instance();
    TableFallBehaviour::Completed().SubscribeOnce(this, &BarvonneLevelBehaviour::OnTableLanded);
    // Passes the referee's exchange on as the static event, so listeners need to know neither the
    // referee nor the exchange data.
    referee->Exchanged.Subscribe(this, [](const TradeExchangeData& data) { FireProfitUpdate(data.PlayerProfitRatio); });
    // The goal event brings its own outcome to End, whereas running out of props is a loss
    // outright.
    referee->TradeGoalReached.SubscribeOnce(this, &BarvonneLevelBehaviour::End);
    PlayerBehaviour::OutOfProps().SubscribeOnce(this, [this] { End(false); });
    MainMenuPanel::DoWhenShown(this, [](MainMenuPanel& menu) {
        if (!GameController::TabSystemEnabled()) menu.ResetElementsPos();
    });
}

void BarvonneLevelBehaviour::Dispose() {
    LevelBehaviour::Dispose();
    // The panel is a shared instance that the level does not own, so its filling in
    // SpawnPlayerProps needs this counterpart.
    InventoryPanelController::Instance()->Dispose();
}

BarvonneLevelBehaviour::Inventory BarvonneLevelBehaviour::OwnedProps() {
    const auto& saved = PlayerPropController::Instance()->OwnedProps();
    // A copy, so that dropping unknown props from the level leaves them in the saved inventory.
    Inventory owned(saved.begin(), saved.end());
    // A save may name props that this version does not know.
    std::erase_if(owned, [](const auto& item) { return !ResourcesController::Instance()->GetPropData(item.Guid()); });
    return owned;
}

void BarvonneLevelBehaviour::SetProps() {
    // One list serves both sides, so the opponent gets the same kinds as the player, though not
    // the same numbers.
    const Inventory owned = OwnedProps();
    SpawnPlayerProps(owned);
    SpawnOpponentProps(owned);
}

void BarvonneLevelBehaviour::SpawnPlayerProps(const Inventory& items) {
    PropList stock;
    for (const InventoryItem& item : items) {
        const PropTemplate kind = ResourcesController::Instance()->GetProp(item.Guid());
        AddCopies(stock, kind, item.Count, *_setup.player, _setup.propSpawnPosSecondary);
    }
    _setup.player->Initialize(std::move(stock));
    // Takes the inventory entries, not the spawned stock, which has been moved into the player by
    // now.
    InventoryPanelController::Instance()->InitializeInventoryPanel(items);
}

void BarvonneLevelBehaviour::SpawnOpponentProps(const Inventory& items) {
    PropList stock;
    for (const InventoryItem& item : items) {
        const PropTemplate kind = ResourcesController::Instance()->GetProp(item.Guid());
        // The player's own count plays no part here: with 3 owned and an increase count of 5, the
        // player gets 3 copies and the opponent 5.
        AddCopies(stock, kind, kind.Data().IncreaseCount(), *_setup.opponent, _setup.propSpawnPosSecondary);
    }
    _setup.opponent->Initialize(std::move(stock));
}

void BarvonneLevelBehaviour::OnTableLanded() {
    // Listeners hear of this before the player is allowed to act, so they can prepare for the
    // first move.
    ReadyToPlay().Raise();
    PlayerController::Instance()->SetCanPlay(true);
    ZorbRateUsController::ShowRateUs();

    const bool drags = GameConfig::SliderActionType() == kDragAction;
    // Action type 1 gets the dragging tutorial and any other value the tapping one. The in-game
    // panel opens from the tutorial's callback, not directly from here.
    TutorialController::Instance()->Play(drags ? TutorialType::DragAndDropBlocker : TutorialType::TapSlider, this,
                                         [this] { OpenInGamePanel(InGamePanelParams(true)); });
    _setup.opponent->ToggleHand(true);
}

// The opponent plays on after the player's last prop is down, and must not end the level a second time.
void BarvonneLevelBehaviour::End(bool success) {
    // The first outcome stands: a goal reached after a loss does not turn it into a win.
    if (!HasEnded()) Complete(success, 0);
}
