/*
 * Gives the league to the progress element, plays the climb once the popup is open, and closes
 * after a delay. Without fitting params the league is empty, so the climb ends at once and only
 * the delay is left.
 */
#include "game/leaderboard/screens/LeaderboardProgressPopupUlmar.h"

#include "game/leaderboard/screens/LeaderboardProgressElement.h"
#include "sdk/navigation/Nav.h"

void LeaderboardProgressPopupUlmar::Open(const std::shared_ptr<PopupParams>& params) {
    PopupView::Open(params);
    const auto progress = ParamsAs<LeaderboardProgressPopupParams>();
    _setup.element->Set(progress ? progress->LeaderboardData : LeaderboardParams{});
}

void LeaderboardProgressPopupUlmar::OnOpened() {
    PopupView::OnOpened();
    StartRoutine(ClimbAndClose());
}

Routine LeaderboardProgressPopupUlmar::ClimbAndClose() {
    // The popup has no close button, so it must close even if the animation fails.
    const RoutineHandle climb = StartRoutine(_setup.element->Animate());
    co_await climb;
    // Real time, so that the popup closes even while game time stands still.
    co_await Wait::RealSeconds(_setup.closingDelay);
    Nav::Popup().Close(ContentType());
}
