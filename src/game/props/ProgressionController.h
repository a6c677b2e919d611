#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "game/data/PropPack.h"

/// Base of what gives the player packs as levels end. It remembers the last one, for the tray to scroll to.
class ProgressionController : public Tracked {
public:
    virtual ~ProgressionController() = default;

    /// True once after each pack: reading it clears it.
    static bool PackageUnlocked();
    /// The props of the last pack.
    static const std::vector<Guid>& TargetPackGuid();
    static void UnlockedNewPackage(const PropPack& pack);
};
