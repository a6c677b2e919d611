/*
 * Hands the edits to LeaderboardDataUlmar, from which the player's own row later takes its avatar.
 */
#include "game/leaderboard/ProfileController.h"

#include "game/leaderboard/LeaderboardDataUlmar.h"

void ProfileController::SaveProfileInformation(const std::string& username, int pictureIndex) {
    if (!username.empty()) LeaderboardDataUlmar::Instance().SetPlayerName(username);
    LeaderboardDataUlmar::Instance().SetProfilePicture(pictureIndex);
}
