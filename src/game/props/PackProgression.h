#pragma once

#include <string>
#include <vector>

#include "game/data/PropPack.h"
#include "game/stats/ObservableList.h"

/// The rules of when the next pack is due, shared by live play and by the replay that rebuilds an inventory.
struct PackProgression {
    // The values of the remote progression type. It may hold others, which give no packs.
    static constexpr int kInterval = 1;     ///< A pack whenever the chest's gauge is full.
    static constexpr int kConsecutive = 2;  ///< A pack after every level.

    /// Null for an empty order.
    static const PropPack* FirstPack(const PackOrder& order);
    /// The one after the last claimed; null when the order is used up or empty.
    static const PropPack* NextPack(const PackOrder& order, const ObservableList<std::string>& claimed);
    /// Fills the gauge for this play, counted from 1, and gives the pack that is now due, if any.
    static const PropPack* AdvanceInterval(int playCount);

    /// Forgets the claims and the gauge, then claims every pack up to the player's level, without popups.
    static std::vector<const PropPack*> Replay(int progressionType);
};
