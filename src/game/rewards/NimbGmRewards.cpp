#include "game/rewards/NimbGmRewards.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/platform/Preferences.h"
#include "game/rewards/NimbRewardsController.h"
#include "sdk/gamemaster/ZorbGm.h"

namespace {

/// The save's change that holds the rewards taken so far.
struct TakenRewards {
    std::uint64_t change = 0;
};

}  // namespace

void NimbGmRewards::PushRewardData(const std::string& rewardsData) {
    const std::optional<Json> records = ParseJson(rewardsData);
    if (!records || !records->is_array()) return Log::Warning("The service sent rewards that can not be read");

    // A record that can't be read costs only itself, so that one damaged record keeps no reward beside it away.
    RewardCollectionDTO collection;
    for (const Json& record : *records) {
        try {
            collection.rewards.push_back(JsonRecord::As<RewardDTO>(record));
        } catch (const JsonShapeError&) {
            ++collection.unreadable;
        }
    }
    if (collection.unreadable > 0) {
        Log::Warning(fmt::format("The service sent rewards that can not be read: {} of {}", collection.unreadable,
                                 records->size()));
    }
    // A reply that brings no new reward leaves the wait as it was, since the save's other changes are no reward that a
    // receipt could lose, and a reward taken before that the save does not hold yet still holds it.
    if (NimbRewardsController::AddRewards(collection)) Slot<TakenRewards>().change = Preferences::Current().Changes();
}

bool NimbGmRewards::AreKept() {
    return Preferences::Current().Keeps(Slot<TakenRewards>().change);
}

RewardSender NimbGmRewards::CurrentSender() {
    return {ZorbGm::ZorbGmBaseUrl(), ZorbGm::PlayerId()};
}
