#pragma once

#include <vector>

#include "game/minigames/popit/PopItController.h"

/// The content of the pop-it levels, as assets/data/popits.json lists it.
struct PopItCatalogue {
    static PopItController::Setup Read();
    /// The boards that are only won: by a video, or from a surprise box.
    static std::vector<BoardTemplate> PremiumBoards();
};
