#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Preferences;

/// The players that the local service knows. Facts about one are stored under "player/ID/NAME".
class ServicePlayers {
public:
    explicit ServicePlayers(Preferences& store) : _store(store) {}

    /// Starts the ids of a store that has handed out none at a place drawn from the seed, far from where any other
    /// store starts, so that a game can tell two stores behind one address apart by the player id that each gives it.
    /// A store that has handed out ids goes on from its last.
    void StartIds(std::uint64_t seed);

    /// The same for a device ever after.
    std::int64_t IdOfDevice(const std::string& deviceId);
    /// Refuses an id that was never handed out.
    void Check(std::int64_t playerId) const;

    static std::string Key(std::int64_t playerId, std::string_view name);

private:
    std::int64_t FirstId() const;
    std::int64_t LastId() const;

    Preferences& _store;
};
