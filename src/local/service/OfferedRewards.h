#pragma once

#include <cstdint>

#include "engine/core/JsonFwd.h"

class Clock;
class Preferences;

/// The rewards that the local service has granted its players, and how long it goes on offering each.
///
/// The client never acknowledges a reward, and any reply may be lost on its way. The client takes each reward id once
/// from a service for as long as that service offers it, so every initialise and refresh reply carries every reward on
/// offer, and a reward is let go only when so many replies have carried it, over so long a while, that one of them
/// must have been read.
class OfferedRewards {
public:
    /// Replies that must have carried a reward before it goes. Only replies move this count on, so a reward carried
    /// just before a player goes away is still offered when they come back, however long they were gone, and a few
    /// replies lost in a row cannot spend it.
    static constexpr int kLeastCarryingReplies = 10;
    /// Milliseconds from the first reply that carried a reward before it goes. The game retries a failed refresh every
    /// minute, so a connection that loses every answer would spend the count in minutes; a day outlasts any outage in
    /// which the service goes on hearing requests but the game hears no reply, while no reply carries much more than a
    /// day's rewards.
    static constexpr std::int64_t kLeastOfferedWhile = 24 * 60 * 60 * 1000;

    OfferedRewards(Preferences& store, const Clock& clock) : _store(store), _clock(clock) {}

    /// Adds a reward for the player, offered from their next reply on.
    void Grant(std::int64_t playerId, Json reward);
    /// Every reward that a reply to the player carries, in the order they were granted. Counts it as carrying them.
    Json Offer(std::int64_t playerId);

private:
    Json Granted(std::int64_t playerId) const;

    Preferences& _store;
    const Clock& _clock;
};
