#pragma once

#include <memory>
#include <vector>

#include "game/data/migrations/IMigration.h"

/// Runs the save migrations in order and records those that succeed.
class MigrationsController {
public:
    explicit MigrationsController(std::vector<std::shared_ptr<IMigration>> migrations)
        : _migrations(std::move(migrations)) {}

    /// Gives the result of the last one.
    bool ApplyMigrations();

private:
    std::vector<std::shared_ptr<IMigration>> _migrations;
};
