/*
 * Picks an avatar index from a seed and the catalogue's size.
 */
#include "game/leaderboard/model/PlayerIconContainer.h"

#include "game/leaderboard/LeaderboardExtensions.h"

int PlayerIconContainer::GetRandomIcon(int seed) const {
    return LeaderboardExtensions::SeededIndex(seed, Count());
}
