#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Preferences;

/// The players that the local service knows. Facts about one are stored under "player/ID/NAME".
class ServicePlayers {
public:
    explicit ServicePlayers(Preferences& store) : _store(store) {}

    /// The same for a device ever after.
    std::int64_t IdOfDevice(const std::string& deviceId);
    /// Refuses an id that was never handed out.
    void Check(std::int64_t playerId) const;

    static std::string Key(std::int64_t playerId, std::string_view name);

private:
    std::int64_t LastId() const;

    Preferences& _store;
};
