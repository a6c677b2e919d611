/*
 * Sets up one board's page from its data. Initialize decides which parts are visible, then hands
 * the list either the rewarded or the plain row template. Opening the tab or enabling the page
 * scrolls back to the player.
 */
#include "game/leaderboard/list/LeaderboardElement.h"

#include "engine/ui/Text.h"
#include "game/leaderboard/list/LeaderboardScrollWrapper.h"
#include "game/leaderboard/list/RemainingTimeElement.h"

void LeaderboardElement::Initialize(LeaderboardParams data) {
    _data = std::move(data);
    const bool paysRewards = _data.Mode == LeaderboardMode::General || _data.Mode == LeaderboardMode::League;
    _setup.rewardsText->SetText(paysRewards ? "Reward" : "Score");
    _setup.scoreText->SetActive(paysRewards);

    Scroller().GetObject().SetActive(IsAvailable());
    _setup.tryAgainText->SetActive(!IsAvailable());
    _setup.topTextContainer->SetActive(IsAvailable());
    _setup.remainingTimeElement->GetObject().SetActive(IsAvailable());
    // An unavailable board empties the list, so that no rows of an earlier one remain.
    if (!IsAvailable()) return Scroller().ClearAll();

    _setup.remainingTimeElement->Initialize(_data.ExpireDateTime);
    Scroller().Initialize(paysRewards ? _setup.leagueCell : _setup.cell, _data, true);
}

void LeaderboardElement::OnTabOpened() {
    if (IsAvailable()) Scroller().FocusPlayerAfterInitialized();
}

void LeaderboardElement::InitPlayerCellClone() {
    Scroller().InitPlayerCellClone();
}
