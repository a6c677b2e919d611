/*
 * Fills the player card from the row that its params carry. The cast to a reference throws
 * std::bad_cast for params of another type, so the card has to be opened with
 * LeaderboardProfileInfoOverlayParams.
 */
#include "game/leaderboard/screens/LeaderboardProfileInfoOverlay.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/gamemaster/PlayerNames.h"

void LeaderboardProfileInfoOverlay::Open(const std::shared_ptr<OverlayParams>& params) {
    OverlayView::Open(params);
    const LeaderboardEntryModelUlmar& entry = dynamic_cast<const LeaderboardProfileInfoOverlayParams&>(*params).Data;
    _setup.nameText->SetText(PlayerNames::Fit(entry.PlayerName));
    _setup.profilePicture->SetSprite(entry.ProfilePicture);
    _setup.scoreText->SetText(ToText(entry.PlayerScore));
    // Longer numbers get smaller type: a score of 9,999,999 is set at 25, one of 10,000,000 at 20.
    _setup.scoreText->SetFontSize(entry.PlayerScore < 10'000'000 ? 25 : 20);
    _setup.rankText->SetText(std::to_string(entry.PlayerRank) + ".");
    _setup.rankText->SetFontSize(entry.PlayerRank < 1'000'000 ? 25 : 20);
}
