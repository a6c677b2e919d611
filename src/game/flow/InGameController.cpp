/*
 * Carries a level through a fixed chain: Initialize picks a name, loads the level and starts it,
 * and GameStarted is raised once the level reports that it is initialised. The Completed event
 * raises GameEnding, and a second later the game over panel opens with two callbacks, one for the
 * leaderboard score and one for the end. The latter raises CoinAnimationComplete and waits for the
 * popups to clear before GameEnded, on which GameController disposes of the level and asks for the
 * next. These steps share _currentLevel, so LoadLevel must come first.
 */
#include "game/flow/InGameController.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/flow/PopupPriorityController.h"
#include "game/flow/schedule/DefaultLevelController.h"
#include "game/flow/schedule/SequentialLevelController.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "game/meta/IEconomyController.h"
#include "game/meta/levelend/GameOverPanelParams.h"
#include "game/meta/room/MetaGameController.h"
#include "game/minigames/popit/PopItAsmrLevelBehaviour.h"
#include "game/minigames/popit/PremiumPopItPopupParams.h"
#include "game/minigames/popit/mega/MegaPopItLevelBehaviour.h"
#include "game/props/ResourcesController.h"
#include "game/trading/TradingController.h"
#include "game/ui/tutorials/TutorialController.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct InGameEvents {
    Event<> gameStarted;
    Event<bool> gameEnding;
    Event<bool> coinAnimationComplete;
    Event<bool> gameEnded;
};

int CoinsForLevel(bool success) {
    const int coins = GameController::Instance()->EconomyController().GetLevelCoinEarn(PlayerData::PlayerLevel());
    if (!GameConfig::NewInterstitialSystemEnabled()) return coins;
    // Integer division rounds down: 101 coins become 50 for a win and 25 for a loss.
    return coins / (success ? 2 : 4);
}

bool IsPremiumOfferDue() {
    const int interval = GameConfig::PremiumPopItInterval();
    // The test for 0 comes first, since a remainder by 0 is undefined. An interval of 3 makes
    // boards 0, 3 and 6 due.
    return GameConfig::PremiumPopItEnabled() && interval != 0 && PlayerData::LastAsmrBoardIndex() % interval == 0;
}

}  // namespace

InGameController::InGameController(Setup setup) : _setup(std::move(setup)) {}
InGameController::~InGameController() = default;

Event<>& InGameController::GameStarted() {
    return Slot<InGameEvents>().gameStarted;
}
Event<bool>& InGameController::GameEnding() {
    return Slot<InGameEvents>().gameEnding;
}
Event<bool>& InGameController::CoinAnimationComplete() {
    return Slot<InGameEvents>().coinAnimationComplete;
}
Event<bool>& InGameController::GameEnded() {
    return Slot<InGameEvents>().gameEnded;
}

Template InGameController::GetLevelToLoad(const std::string& levelName) {
    return Templates::Find("Levels/Level_" + levelName);
}

MetaGameController& InGameController::GetMetaGameController() const {
    return *GetObject().Get<MetaGameController>();
}

bool InGameController::IsTutorialLevel() const {
    return _currentLevel && _currentLevel->IsThisTutorial();
}

bool InGameController::LevelOrderTypeChanged() const {
    return _levelOrderType2Enabled != GameConfig::LevelOrderType2Enabled();
}

void InGameController::Initialize(Action callback) {
    const bool forced = !ForcedLevelName.empty();
    // The exchange empties the forced name as it is read. NextLevelName isn't called then, so a
    // forced level also goes ahead of the tutorial.
    LoadLevel(forced ? std::exchange(ForcedLevelName, {}) : NextLevelName());
    InitializeLevel(std::move(callback));
    // Comes after LoadLevel, so that the new level's texts are there to be found.
    HandleRemoteFontValue();
}

void InGameController::Dispose() {
    if (!_currentLevel) return;
    _currentLevel->Dispose();
    _currentLevel->GetObject().Destroy();
}

void InGameController::TryIncreaseLeaderboardScore(float earnedCoinAmount) {
    if (!LeaderboardConfig::Instance().LeaderboardActiveAndEnabled()) return;
    if (!_currentLevel->ShouldIncreaseLeaderboardProgress()) return;
    // There may be no trading controller; the profit ratio then counts as 0.
    const auto referee = TradingController::InstanceIfAny();
    const float ratio = referee ? referee->LastTradePlayerProfitRatio() : 0;
    const float score = GameController::Instance()->EconomyController().GetLeaderboardScore(earnedCoinAmount, ratio);
    LeaderboardControllerUlmar::Instance()->IncreaseScore(TruncateToLong(score));
}

std::string InGameController::NextLevelName() {
    // The controller is kept from level to level, and a change of the remote order switch replaces
    // it.
    if (!_levelController || LevelOrderTypeChanged()) {
        if (_setup.defaultLevelController) {
            _levelController = std::make_unique<DefaultLevelController>(_setup.levelList);
        } else {
            _levelController = SequentialLevelController::CreateWithLevelInfos();
            _levelOrderType2Enabled = GameConfig::LevelOrderType2Enabled();
        }
    }
    return PlayerData::TutorialPlayed() ? _levelController->GetNextLevel(PlayerData::PlayerLevel()) : kTutorialLevel;
}

void InGameController::LoadLevel(const std::string& levelName) {
    // A name with no template falls back to kTradeLevel, so a schedule entry unknown to this build
    // still loads a level.
    const std::string name = GetLevelToLoad(levelName) ? levelName : kTradeLevel;
    // The old level is already destroyed when GameController comes here, so its assets can go
    // before the new one loads.
    Assets::ReleaseUnused();
    _currentLevel = Scene::Instantiate(name, GetLevelToLoad(name)).Get<LevelBehaviour>();
}

void InGameController::InitializeLevel(Action callback) {
    if (const auto classic = _currentLevel.As<PopItAsmrLevelBehaviour>()) {
        InitializePopItLevel(classic, std::move(callback));
    } else if (const auto mega = _currentLevel.As<MegaPopItLevelBehaviour>()) {
        StartLevel(true, std::move(callback));
        mega->Initialize(mega->GetNextBoard());
    } else {
        StartLevel(!IsTutorialLevel(), std::move(callback));
    }
}

void InGameController::InitializePopItLevel(Ref<PopItAsmrLevelBehaviour> level, Action callback) {
    const BoardTemplate board = level->GetNextBoard();
    // Captured by value, because the popup may call this long after the function has returned.
    // Only the popup can pass true, and it is registered only for a board with a premium, so
    // board.premium is set on that path.
    const auto start = [this, level, board, callback = std::move(callback)](bool premiumTaken) {
        StartLevel(true, callback);
        level->Initialize(premiumTaken ? board.premium->premiumBoard : board);
    };
    if (!board.premium || !IsPremiumOfferDue()) return start(false);

    level->CreatePremiumBoard(board);
    Nav::Popup().Register(std::make_shared<PremiumPopItPopupParams>(board.premium, level, start));
}

void InGameController::StartLevel(bool showsMainMenu, Action callback) {
    _currentLevel->Initialize([this, showsMainMenu, callback = std::move(callback)] {
        // Asked only now: a level may open in the room as it starts.
        if (showsMainMenu && !GetMetaGameController().IsMetaGameActive()) {
            Nav::Panel().ChangePanel(GameContentTypes::kMainMenuPanel);
        }
        StartGame();
        if (callback) callback();
    });
}

void InGameController::StartGame() {
    // Subscribed before the event, so that a level which ends during GameStarted is still heard. A
    // second completion of the same level finds no listener here.
    LevelBehaviour::Completed().SubscribeOnce(this, &InGameController::OnLevelCompleted);
    GameStarted().Raise();
}

void InGameController::OnLevelCompleted(bool success) {
    GameEnding().Raise(success);
    CoroutineController::StartCoroutine(this, EndRoutine(success));
    TutorialController::Instance()->StopTutorialIfActive();
}

Routine InGameController::EndRoutine(bool success) {
    co_await Wait::Seconds(1);
    const auto increaseScore = [this](float coins) { TryIncreaseLeaderboardScore(coins); };
    const auto onCompleted = [this, success] {
        // Raised first, because its listeners may open popups that the end must wait for.
        CoinAnimationComplete().Raise(success);
        EndAfterPopups(success);
    };
    Nav::Panel().ChangePanel(
        std::make_shared<GameOverPanelParams>(success, CoinsForLevel(success), increaseScore, onCompleted));
}

void InGameController::EndAfterPopups(bool success) {
    // Each wait leads back to a full check, because closing one popup may have let another in.
    // GameEnded is raised only when nothing is being collected, shown or queued.
    const auto lookAgain = [this, success] { EndAfterPopups(success); };
    if (PopupPriorityController::Instance()->IsCollecting()) {
        After(Wait::Frame(), lookAgain);
    } else if (Nav::Popup().ActiveView() || !Nav::Popup().IsQueueStackEmpty()) {
        Nav::Popup().AllPopupsClosed.SubscribeOnce(this, lookAgain);
    } else {
        GameEnded().Raise(success);
    }
}

void InGameController::HandleRemoteFontValue() {
    // The first call finds the flag false and searches the whole scene, inactive objects included;
    // later calls search just the new level.
    const bool wholeScene = !std::exchange(_handledSceneTextFonts, true);
    const auto texts = wholeScene ? Scene::FindAll<Text>(Search::IncludeInactive)
                                  : _currentLevel->GetObject().GetAllInChildren<Text>(Search::IncludeInactive);
    const FontFace font =
        GameConfig::BalooFontEnabled() ? ResourcesController::BalooFont() : ResourcesController::RegularFont();
    for (const Ref<Text>& text : texts) text->SetFont(font);
}
