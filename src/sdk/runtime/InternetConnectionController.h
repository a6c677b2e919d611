#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

/// Knows whether the device is online, from a reading taken every second.
class InternetConnectionController {
public:
    static constexpr int kPingTimeOutDuration = 100;  ///< Milliseconds.

    /// Starts monitoring; only the first call counts. Until then the device reads as offline.
    static void Initialize();

    static bool HasConnection();
    static Event<bool>& StatusChanged();
    /// At once when online, else once when the connection comes.
    static void DoAfterConnectionAvailable(Owner owner, Action action);

    /// Tells whether the resolver answers within the time-out (milliseconds; -1 for the default).
    /// While one ping is under way, a second is never answered.
    static void PingPublicResolver(Owner owner, std::function<void(bool reachable)> callback,
                                   int pingTimeOverride = -1);
    static void SetPingAddress(std::string address);
};
