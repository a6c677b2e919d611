#pragma once

#include <string>

/// An upgrade of data that an older version saved. It is run at every launch, and knows when it has nothing to do.
class IMigration {
public:
    virtual ~IMigration() = default;

    /// The statistic that records its success.
    virtual const std::string& MigrationStatKey() const = 0;
    /// Tells whether it is done.
    virtual bool Migrate() = 0;
};
