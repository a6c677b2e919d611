#pragma once

#include "game/data/migrations/BaseMigration.h"

/// Marks the owned props that came from packs, which older saves did not record.
class ConsumableSystemMigration : public BaseMigration {
public:
    ConsumableSystemMigration() : BaseMigration("ConsumableMigrated") {}

    bool Migrate() override;
};
