/*
 * Keeps a migration's done flag as a player statistic, false until SetMigrated changes it.
 */
#include "game/data/migrations/BaseMigration.h"

#include "game/data/PlayerData.h"

BaseMigration::BaseMigration(std::string key) : _key(std::move(key)) {
    // A key already declared is left alone, not added twice.
    if (!PlayerData::Stats().Find(_key)) PlayerData::Stats().Add<BoolStat>(_key, false);
}

bool BaseMigration::Migrated() const {
    return PlayerStats::Get<bool>(_key);
}

void BaseMigration::SetMigrated(bool migrated) {
    PlayerStats::Set(_key, migrated);
}
