#pragma once

#include <vector>

#include "game/minigames/popit/PopItController.h"

/// The jointed hand of the dice duel in each of its looks, in the order in which the player gets them.
std::vector<PopItHand> DuelHands();
