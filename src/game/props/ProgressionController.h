#pragma once

#include <vector>

#include "engine/core/Event.h"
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

    /// Listens for the level's end, won or lost, until it is disposed or destroyed.
    void Initialize();
    void Dispose();
    /// Offers the pack now. It counts as claimed whatever the answer, and then the callback runs.
    void UnlockPack(const PropPack& pack, Action onClosed = {});

protected:
    /// Offers the pack, if there is one, once the level's coins are paid.
    void QueueOffer(const PropPack* pack);

private:
    virtual void LevelCompleted() = 0;
    virtual void RecordClaim(const PropPack& pack) = 0;
};
