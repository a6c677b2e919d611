#include "local/service/ServicePlayers.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "local/service/RequestForm.h"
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

std::int64_t ServicePlayers::Caller(const RequestForm& form) const {
    const std::int64_t id = form.Long("playerId");
    if (id < kFirstId || id > LastId()) throw RequestRefused(ServiceReply::kForbidden, "Unknown player");
    return id;
}

std::string ServicePlayers::Key(std::int64_t playerId, std::string_view name) {
    return fmt::format("player/{}/{}", playerId, name);
}

std::int64_t ServicePlayers::LastId() const {
    return _store.GetLong(kLastIdKey, kFirstId - 1);
}
