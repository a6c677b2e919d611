/*
 * Shows the boards in a popup that is filled only after its data has arrived. InitializeContent
 * requests the boards and waits for them, Open builds tabs and pages from them, and OnOpened adds
 * the player cell clones. Failure and timeout both end in the no-internet overlay. The request and
 * the expiry subscription hang on one scope, which Close ends.
 */
#include "game/leaderboard/screens/LeaderboardPopup.h"

#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/foundation/MoneyIndicator.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/InternetConnectionController.h"

void LeaderboardPopup::Show() {
    PopupManager& popups = Nav::Popup();
    // Looks at both the open popup and the queue, so a second tap adds no second popup.
    if (!popups.CompareActiveContentType(kContentType) && !popups.ExistsInQueue(kContentType))
        popups.Register(kContentType);
}

bool LeaderboardPopup::CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>& /*params*/) {
    if (InternetConnectionController::HasConnection() && LeaderboardControllerUlmar::Instance()->IsEnabled())
        return true;
    Nav::Overlay().Open(GameContentTypes::kNoInternetOverlay);
    return false;
}

Routine LeaderboardPopup::InitializeContent() {
    // Shared with the callback, which may run when this routine is already gone. Empty means no
    // answer yet, false means a failed one.
    const auto answer = std::make_shared<std::optional<bool>>();
    _tabs.Request(
        _showing, [] { return true; }, [answer](bool succeeded) { *answer = succeeded; });

    const double deadline = Time::Real() + LeaderboardConfig::Instance().LeaderboardDataReceiveTimeout();
    while (!answer->has_value() && Time::Real() < deadline) co_await Wait::Frame();
    // A timeout leaves the answer empty, which counts here as a failure.
    if (answer->value_or(false)) co_return;

    _showing.End();
    Nav::Popup().CloseAndDo(this, [] { Nav::Overlay().Open(GameContentTypes::kNoInternetOverlay); });
    co_await Wait::Frame();  // Closing stops this routine; ending here would count as having loaded.
}

void LeaderboardPopup::Open(const std::shared_ptr<PopupParams>& params) {
    AsyncPopupView::Open(params);
    // The tabs come first, because InitLeaderboardData looks up its pages in the tab control.
    _tabs.InitTabControl();
    _tabs.InitLeaderboardData();
    _moneyIndicator->InitializeValue(PlayerData::CurrencyAmount());
    ZorbAdController::Instance()->ToggleBannerVisibility(false);
    SetIsSuccess(false);
    NimbLeaderboardController::LeaderboardExpired().Subscribe(_showing, [] { Nav::Popup().Close(kContentType); });
}

void LeaderboardPopup::OnOpened() {
    AsyncPopupView::OnOpened();
    _tabs.InitPlayerCellClones();
}

void LeaderboardPopup::Close() {
    // InitTabControl selects this tab again at the next opening.
    _tabs.RememberActiveTab();
    // Undoes the hiding of the banner in Open.
    ZorbAdController::Instance()->ToggleBannerVisibility(true);
    _showing.End();
    AsyncPopupView::Close();
}
