#pragma once

#include "scenes/kit/Place.h"

/// The leaderboard's controllers and screens, the profile settings and the reward popups.
void BuildLeaderboard(GameObject& root);

/// A button on a panel that opens the leaderboard, and is there only while that is enabled.
void AddLeaderboardButton(GameObject& panel, UiParent parent, const Anchoring& place);
