/*
 * Decides after a won level whether a surprise box is due, builds its prizes and queues the popup.
 * A level's completion leads to the interval test, then to a wait for the game over panel to
 * close, then to OpenPopup. The saved premium item index is read while the prizes are built and
 * moved on after the popup is registered, so that successive boxes walk through the boards.
 */
#include "game/meta/surprise/SurpriseBoxController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "game/data/DefaultPopupPriorities.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/flow/PopupPriorityController.h"
#include "game/foundation/SaturatingMath.h"
#include "game/meta/IEconomyController.h"
#include "game/meta/levelend/GameOverPanel.h"
#include "game/minigames/popit/PopItController.h"
#include "game/ui/panels/MainMenuPanel.h"
#include "sdk/navigation/Nav.h"

void SurpriseBoxController::ForceNextLevel(const BoardTemplate& forcedBoard) {
    InGameController::Instance()->ForcedLevelName = "PopIt";
    PopItController::Instance()->ForceNextAsmrBoard(forcedBoard);
}

void SurpriseBoxController::Awake() {
    GameController::DoAfterInitialized(this, [this] {
        // Read once, when the game is initialised: a later change of the setting neither adds nor
        // removes the subscription.
        if (GameConfig::SurpriseBoxEnabled()) {
            LevelBehaviour::Completed().Subscribe(this, &SurpriseBoxController::OnLevelCompleted);
        }
    });
}

void SurpriseBoxController::Update() {
    if (_setup.debugKey && Input::WasKeyPressed(Key::A) && MainMenuPanel::IsShownAlone()) OpenPopup(false);
}

bool SurpriseBoxController::IsDue(int playerLevel, int interval) {
    // The remainder takes the sign of the level, so a negative interval counts as its size; -1 is tested apart
    // because the smallest level divided by it overflows.
    if (interval == 0) return false;
    // With interval 5, levels 5 and 10 are due and 7 is not; -5 gives the same answers.
    return interval == -1 || playerLevel % interval == 0;
}

void SurpriseBoxController::OnLevelCompleted(bool success) {
    if (success && IsDue(PlayerData::PlayerLevel(), GameConfig::SurpriseBoxLevelInterval())) {
        GameOverPanel::ExecuteAfterClosing(this, [this] { OpenPopup(true); });
    }
}

void SurpriseBoxController::OpenPopup(bool priority) {
    // PreparePopupParams relies on this check, since it divides by the number of boards.
    if (_setup.premiumBoards.empty()) return;
    const auto params = PreparePopupParams();
    if (priority) {
        PopupPriorityController::Instance()->Register(params, DefaultPopupPriorities::GetPriority(params->ContentType));
    } else {
        Nav::Popup().Register(params);
    }
    // The index counts boxes and is not wrapped here; PreparePopupParams turns it into a board.
    PlayerData::SetSurpriseBoxPremiumItemIndex(SaturatingAdd(PlayerData::SurpriseBoxPremiumItemIndex(), 1));
}

std::shared_ptr<SurpriseBoxPopupParams> SurpriseBoxController::PreparePopupParams() const {
    auto params = std::make_shared<SurpriseBoxPopupParams>();
    const int coins = GameController::Instance()->EconomyController().GetLevelCoinEarn(PlayerData::PlayerLevel());
    // Counting from 1 leaves one of the nine places for the board.
    for (int chest = 1; chest < kBoxCount; ++chest) {
        // Each chest draws its own factor: if the level earns 200 coins, factors 0.5 and 1.5 make
        // prizes of 100 and 300.
        const float factor = Random::Range(GameConfig::SurpriseBoxMinCoinMultiplier().Value(),
                                           GameConfig::SurpriseBoxMaxCoinMultiplier().Value());
        // A prize never takes coins, whatever the remote bounds say.
        params->SurpriseBoxDataList.push_back(
            std::make_shared<CoinSurpriseBoxData>(false, std::max(factor, 0.0f) * coins));
    }

    const int count = static_cast<int>(_setup.premiumBoards.size());
    const int cursor = PlayerData::SurpriseBoxPremiumItemIndex();
    // With 4 boards, cursor 6 gives board 2. A negative cursor would leave a negative remainder,
    // which is no index, so the board is drawn at random instead.
    const int board = cursor >= 0 ? cursor % count : Random::Range(0, count);
    params->SurpriseBoxDataList.push_back(std::make_shared<ItemSurpriseBoxData>(_setup.premiumBoards[board]));
    return params;
}
