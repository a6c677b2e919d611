/*
 * Numbers devices in sequence and keeps the whole record in the store: the first id, the last id
 * and one entry for each device. The ids handed out are exactly the range from first to last, so
 * checking a player takes two comparisons and no list. StartIds must run before the first
 * IdOfDevice to have an effect.
 */
#include "local/service/ServicePlayers.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "local/service/ServiceMessage.h"

namespace {

/// Where a store began that was older than drawn starting places.
constexpr std::int64_t kOlderFirstId = 1001;
/// Drawn starting places. Ids stay of ten digits, so that "Player" and an id fit a name, and far below the rivals'.
constexpr std::int64_t kLeastFirstId = 1'000'000'000;
constexpr std::int64_t kMostFirstId = 8'999'999'999;
constexpr char kFirstIdKey[] = "firstPlayerId";
constexpr char kLastIdKey[] = "lastPlayerId";

}  // namespace

std::int64_t ServicePlayers::IdOfDevice(const std::string& deviceId) {
    const std::string key = "device/" + PercentEncode(deviceId);
    // Ids start far above 0, so 0 can stand for a device that has none yet.
    if (const std::int64_t known = _store.GetLong(key); known != 0) return known;

    const std::int64_t id = LastId() + 1;
    _store.SetLong(kLastIdKey, id);
    _store.SetLong(key, id);
    return id;
}

void ServicePlayers::StartIds(std::uint64_t seed) {
    if (_store.Has(kFirstIdKey) || _store.Has(kLastIdKey)) return;
    RandomStream random(seed);
    // Both ends count, so the span is 8,000,000,000 and the remainder runs from 0 to
    // 7,999,999,999.
    const auto span = static_cast<std::uint64_t>(kMostFirstId - kLeastFirstId + 1);
    const std::int64_t first = kLeastFirstId + static_cast<std::int64_t>(random.Bits() % span);
    _store.SetLong(kFirstIdKey, first);
    // One below the first means that none is handed out: the next id is then `first` itself.
    _store.SetLong(kLastIdKey, first - 1);
}

void ServicePlayers::Check(std::int64_t playerId) const {
    if (playerId < FirstId() || playerId > LastId()) throw RequestRefused(ServiceReply::kForbidden, "Unknown player");
}

std::string ServicePlayers::Key(std::int64_t playerId, std::string_view name) {
    return fmt::format("player/{}/{}", playerId, name);
}

std::int64_t ServicePlayers::FirstId() const {
    return _store.GetLong(kFirstIdKey, kOlderFirstId);
}

// Without a stored last id the range is empty, so Check refuses everyone.
std::int64_t ServicePlayers::LastId() const {
    return _store.GetLong(kLastIdKey, FirstId() - 1);
}
