/*
 * Loads the boards and then builds tabs, pages and player cell clones, in that order, since the
 * pages live in the tab control. When a board ends, the page shows it as expired at once and asks
 * for new boards meanwhile.
 */
#include "game/leaderboard/screens/LeaderboardCarouselElement.h"

#include "game/leaderboard/NimbLeaderboardController.h"

void LeaderboardCarouselElement::Awake() {
    NimbLeaderboardController::LeaderboardExpired().Subscribe(this, &LeaderboardCarouselElement::OnLeaderboardExpired);
}

void LeaderboardCarouselElement::SetView() {
    const auto show = [this](bool /*succeeded*/) {
        // A failed answer leaves the earlier boards in place, and those are drawn again; only
        // without any is there nothing to build.
        if (!_tabs.HasData()) return;
        _tabs.InitTabControl();
        FillPages();
    };
    _tabs.Request(
        this, [this] { return _isActivePage; }, show);
}

void LeaderboardCarouselElement::FillPages() {
    _tabs.InitLeaderboardData();
    _tabs.InitPlayerCellClones();
}

void LeaderboardCarouselElement::OnLeaderboardExpired(const Leaderboard& board) {
    // The coming answer selects the remembered tab, so without this the player would be moved off
    // the current one.
    _tabs.RememberActiveTab();
    _tabs.MarkExpired(board.Data().Mode);
    FillPages();
    SetView();
}
