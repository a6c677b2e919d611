/*
 * Runs each migration in the order given, and goes on to the next whether or not one succeeds.
 */
#include "game/data/migrations/MigrationsController.h"

#include "game/stats/PlayerStats.h"

bool MigrationsController::ApplyMigrations() {
    bool done = true;
    for (const auto& migration : _migrations) {
        done = migration->Migrate();
        const std::string& key = migration->MigrationStatKey();
        if (done && PlayerStats::HasStat(key)) PlayerStats::Set(key, true);
    }
    return done;
}
