/*
 * Lays two environment variables over the struct's defaults: one that is unset or empty leaves its
 * default alone, while a game id that does not parse throws.
 */
#include "sdk/gamemaster/GameMasterAccount.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Strings.h"

GameMasterAccount GameMasterAccount::FromEnvironment() {
    GameMasterAccount account;
    if (const char* text = std::getenv("SWAPSIES_GAME_ID"); text && *text) {
        const std::optional<int> gameId = ParseInt(text);
        if (!gameId) throw std::invalid_argument("SWAPSIES_GAME_ID must be a whole number");
        account.gameId = *gameId;
    }
    if (const char* key = std::getenv("SWAPSIES_SECRET_KEY"); key && *key) account.secretKey = key;
    return account;
}
