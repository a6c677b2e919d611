#include "local/service/ServicePlayers.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "local/service/ServiceMessage.h"

namespace {

constexpr std::int64_t kFirstId = 1001;
constexpr char kLastIdKey[] = "lastPlayerId";

}  // namespace

std::int64_t ServicePlayers::IdOfDevice(const std::string& deviceId) {
    const std::string key = "device/" + PercentEncode(deviceId);
    if (const std::int64_t known = _store.GetLong(key); known != 0) return known;

    const std::int64_t id = LastId() + 1;
    _store.SetLong(kLastIdKey, id);
    _store.SetLong(key, id);
    return id;
}

void ServicePlayers::Check(std::int64_t playerId) const {
    if (playerId < kFirstId || playerId > LastId()) throw RequestRefused(ServiceReply::kForbidden, "Unknown player");
}

std::string ServicePlayers::Key(std::int64_t playerId, std::string_view name) {
    return fmt::format("player/{}/{}", playerId, name);
}

std::int64_t ServicePlayers::LastId() const {
    return _store.GetLong(kLastIdKey, kFirstId - 1);
}
