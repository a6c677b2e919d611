/*
 * Sets up services and player stats in OnAwake, then waits for ZorbGmControllerBase before
 * InitializeGame migrates the saved data, prepares the player and announces that the game is
 * ready. From there LoadLevel covers the screen and hands over to InGameController, whose
 * GameEnded event comes back to OnGameEnded, which removes the level and calls LoadLevel again.
 * The flags and events behind the static methods live in one shared GameState, while the economy
 * and the migrations belong to the instance.
 */
#include "game/flow/GameController.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/data/GameConfig.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/data/migrations/ConsumableSystemMigration.h"
#include "game/data/migrations/MigrationsController.h"
#include "game/flow/CrossfadeBehaviour.h"
#include "game/flow/InGameController.h"
#include "game/flow/InterstitialController.h"
#include "game/foundation/LateInitializeHelper.h"
#include "game/foundation/SaturatingMath.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "game/meta/BarvonneEconomyController.h"
#include "game/rewards/NimbRewardsController.h"
#include "game/stats/PlayerStats.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/ZorbAnalyticsController.h"
#include "sdk/analytics/ZorbFirebaseController.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmControllerBase.h"
#include "sdk/gamemaster/ZorbGmPlayerProgress.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct GameState {
    Event<bool> initialized;
    Event<> insufficientFundOccured;
    bool isInitialized = false;
    bool tabSystemEnabled = false;
    bool rewardedCountEnabled = false;
};

void NotifyRewards() {
    if (!LeaderboardConfig::Instance().LeaderboardEnabled()) return;
    // Waking the leaderboard first lets the rewards that the service has just sent reach the inbox.
    LeaderboardControllerUlmar::Instance();
    NimbRewardsController::NotifyRewards();
}

std::unique_ptr<IEconomyController> MakeEconomy() {
    // Nothing could be traded or paid for without a price for every rank, so a remote table that can't give one
    // gives way to the shipped one.
    std::string fault = "tierPrices lacks the prices of a rank";
    // Two faults lead to the default prices: a constructor that throws invalid_argument, whose
    // message replaces the text above, and a table that loads but misses a rank, which keeps it.
    // Other exceptions pass through.
    try {
        auto economy = std::make_unique<BarvonneEconomyController>();
        if (economy->PricesEveryRank()) return economy;
    } catch (const std::invalid_argument& error) {
        fault = error.what();
    }
    Log::Error(fault + "; the default prices are used");
    return std::make_unique<BarvonneEconomyController>(GameConfig::TierPrices().Default());
}

}  // namespace

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
GameController::GameController() = default;
GameController::~GameController() = default;

Event<bool>& GameController::Initialized() {
    return Slot<GameState>().initialized;
}
Event<>& GameController::InsufficientFundOccured() {
    return Slot<GameState>().insufficientFundOccured;
}
bool GameController::IsInitialized() {
    return Slot<GameState>().isInitialized;
}
bool GameController::TabSystemEnabled() {
    return Slot<GameState>().tabSystemEnabled;
}
bool GameController::RewardedCountEnabled() {
    return Slot<GameState>().rewardedCountEnabled;
}

void GameController::DoAfterInitialized(Owner owner, Action action) {
    // Runs the action before returning, without regard to the owner, which matters only for the
    // subscription.
    if (IsInitialized()) return action();
    Initialized().SubscribeOnce(owner, std::move(action));
}
IEconomyController& GameController::EconomyController() {
    // Made at the first request and kept for the life of this controller.
    if (!_economyController) _economyController = MakeEconomy();
    return *_economyController;
}

InterstitialController& GameController::GetInterstitialController() const {
    return *GetObject().Get<InterstitialController>();
}

void GameController::OnAwake() {
    ZorbFirebaseController::Initialize();
    _migrationsController.reset(new MigrationsController({std::make_shared<ConsumableSystemMigration>()}));
    // The stats must be ready before InitializeGame, because ApplyMigrations reads and writes
    // them.
    PlayerStats::Initialize(PlayerData::Stats());
    Nav::Panel().Open(GameContentTypes::kLoadingPanel);
    ZorbGmControllerBase::DoAfterInitialized(this, [this] { InitializeGame(); });
    CoroutineController::DoAfterCondition(this, IsInitialized, NotifyRewards);
}

void GameController::OnApplicationFocus(bool focused) {
    Time::SetScale(focused ? 1 : 0);
}

void GameController::OnApplicationPause(bool paused) {
    // A suspended app may be ended without OnApplicationQuit, so unsaved stats are written now.
    if (paused) PlayerStats::SaveDirtyStats();
    Time::SetScale(paused ? 0 : 1);
}

void GameController::OnApplicationQuit() {
    PlayerStats::SaveDirtyStats();
    LateInitializeHelper::Dispose();
}

void GameController::InitializeGame() {
    GameState& state = Slot<GameState>();
    // The flag is shared, so a second call does nothing, even from another instance.
    if (state.isInitialized) return;
    state.tabSystemEnabled = GameConfig::TabSystemEnabled();
    state.rewardedCountEnabled = GameConfig::RewardedCountEnabled();

    // Old saves are upgraded before the calls below work on the player's data.
    _migrationsController->ApplyMigrations();
    PlayerData::SetPlayerInitializeValues();
    PlayerData::SetInitialMoneyStatus();
    PlayerData::PayUnpaidLevelCoins();
    _starRatioData = GameConfig::GetStarRatioData(GameConfig::StarRatioData());

    // Set before the event, so that a listener who calls DoAfterInitialized gets an immediate run
    // instead of subscribing to an event that is already being raised.
    state.isInitialized = true;
    state.initialized.Raise(true);
    LoadLevel();
    LateInitializeHelper::DoAfterLateInitialize(this,
                                                [] { ZorbAdController::Instance()->ToggleBannerVisibility(true); });
}

void GameController::LoadLevel() {
    // The level is built only once the screen is covered, and the cover lifts only after the level
    // has started.
    CrossfadeBehaviour::Instance()->BeginTransition(
        [] { InGameController::Instance()->Initialize([] { CrossfadeBehaviour::Instance()->EndTransition(); }); });
    // Subscribed anew for each level, so that they run after everyone who listens for the whole run.
    InGameController::GameStarted().SubscribeOnce(this, &GameController::OnGameStarted);
    InGameController::GameEnded().SubscribeOnce(this, &GameController::OnGameEnded);
}

void GameController::OnGameStarted() {
    ZorbGm::PlayerProgress().StartProgress();
}

void GameController::OnGameEnded(bool success) {
    if (!PlayerData::FirstLevelCompleted()) {
        ZorbAnalyticsController::ReportFirstLevelCompleted();
        PlayerData::SetFirstLevelCompleted(true);
    }
    // Recorded while the level still exists; Dispose below destroys it.
    ZorbGm::PlayerProgress().StopProgress(success);
    // Adding 1 at the largest value leaves the count there instead of overflowing.
    PlayerData::SetTotalPlayCount(SaturatingAdd(PlayerData::TotalPlayCount(), 1));
    InGameController::Instance()->Dispose();
    Nav::Panel().Close();
    LoadLevel();
}
