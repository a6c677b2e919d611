#pragma once

#include "game/data/migrations/IMigration.h"

/// A migration that declares its own statistic, and so must be made before `PlayerStats::Initialize`.
class BaseMigration : public IMigration {
public:
    const std::string& MigrationStatKey() const override { return _key; }
    bool Migrated() const;
    void SetMigrated(bool migrated);

protected:
    explicit BaseMigration(std::string key);

private:
    std::string _key;
};
