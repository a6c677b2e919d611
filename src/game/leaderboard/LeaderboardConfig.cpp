/*
 * Combines the remote switch with the service's own setting for one answer, and with the player's
 * level for the other.
 */
#include "game/leaderboard/LeaderboardConfig.h"

#include "game/data/PlayerData.h"
#include "sdk/gamemaster/ZorbGm.h"

bool LeaderboardConfig::LeaderboardEnabled() const {
    return _leaderboardEnabled && ZorbGm::GameSettings().leaderboardEnabled;
}

bool LeaderboardConfig::LeaderboardActiveAndEnabled() const {
    return _leaderboardEnabled && LeaderboardInitialLevel() <= static_cast<float>(PlayerData::PlayerLevel());
}
