/*
 * Sets up the main menu each time it opens and answers two questions about it for other code: when
 * it is next shown, and whether nothing else is open or queued around it. The level's text and the
 * optional buttons are worked out afresh in Open, from the player's data, the configuration and
 * the current level. The toggles are public, so a button can also be switched after that.
 */
#include "game/ui/panels/MainMenuPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/trading/BarvonneLevelBehaviour.h"
#include "game/ui/settings/SettingsWithProfilePopup.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

void MainMenuPanel::DoWhenShown(Owner owner, std::function<void(MainMenuPanel&)> action) {
    // Gives null while another panel or none is active, so the same lambda serves as the condition
    // and as the way to fetch the menu.
    const auto shownMenu = [] { return Nav::Panel().ActiveView().As<MainMenuPanel>().Get(); };
    // The lambda captures copies, since the action and shownMenu must outlast this call. The menu
    // is looked up again when the action runs.
    CoroutineController::DoAfterCondition(std::move(owner), shownMenu, [=] { action(*shownMenu()); });
}

bool MainMenuPanel::IsShownAlone() {
    const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
    // The level is tested before HasEnded is asked, as there may be no current level.
    return Nav::Panel().ActiveView().As<MainMenuPanel>() && level && !level->HasEnded() && !Nav::Popup().ActiveView() &&
           Nav::Popup().IsQueueStackEmpty() && !Nav::Overlay().ActiveView();
}

void MainMenuPanel::Open(const std::shared_ptr<PanelParams>& params) {
    PanelView::Open(params);
    SetIsSuccess(false);
    _setup.levelText->SetText("LEVEL " + ToText(PlayerData::PlayerLevel()));
    // Needs both: the current level must be of the Barvonne kind and the skin shop enabled.
    ToggleSkinMenuButton(BarvonneLevelBehaviour::IsCurrent() && GameConfig::SkinShopEnabled());
    ToggleTryFidgetsButton(GameConfig::TryFidgetsEnabled());
    ToggleMetaGameButton(GameConfig::MetaGameEnabled());
}

void MainMenuPanel::ToggleSkinMenuButton(bool shown) {
    _setup.skinMenuButton->SetActive(shown);
}

void MainMenuPanel::ToggleTryFidgetsButton(bool shown) {
    _setup.tryFidgetButton->SetActive(shown);
}

void MainMenuPanel::ToggleMetaGameButton(bool shown) {
    _setup.metaGameButton->SetActive(shown);
}

void MainMenuPanel::OnSettingsButtonClick() {
    const bool hasProfile = LeaderboardConfig::Instance().LeaderboardActiveAndEnabled();
    // Queued, and the content type decides which of the two settings popups is registered.
    Nav::Popup().Register(hasProfile ? SettingsWithProfilePopup::kContentType : GameContentTypes::kSettingsPopup,
                          NavigationType::Queue);
}
