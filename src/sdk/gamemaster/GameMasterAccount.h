#pragma once

#include <string>

/// Who the game is at the game-master service. The defaults are what the local service expects.
struct GameMasterAccount {
    /// The defaults, with SWAPSIES_GAME_ID and SWAPSIES_SECRET_KEY over them. Throws when the id is no number.
    static GameMasterAccount FromEnvironment();

    int gameId = 1;
    std::string secretKey = "swapsies-local";
};
