#pragma once

#include "engine/core/Event.h"

/// Holds work back until the game-master client knows the player's id, which offline may be never.
class LateInitializeHelper {
public:
    /// Runs the action at once if the id is known. Otherwise it waits, and lapses with its source.
    static void DoAfterLateInitialize(Owner source, Action action);
    /// Drops the first waiting action of this source.
    static void RemoveFromBuffer(const Owner& source);
    /// Stops listening to the client.
    static void Dispose();
};
