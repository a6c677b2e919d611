/*
 * Decides which pack comes next from an ordered list and the claims so far. In interval mode a
 * gauge in PlayerData fills with each play and gates the pack; in consecutive mode each level asks
 * for the next one directly. Neither lookup records a claim or empties the gauge: the caller must
 * do both, as Replay does.
 */
#include "game/props/PackProgression.h"

#include <algorithm>

#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/props/ResourcesController.h"

namespace {

constexpr float kFullGauge = 0.99f;  ///< Three thirds may come to a little under 1.
/// Far beyond the last pack of any order. It keeps a damaged player level from stalling the launch.
constexpr int kLongestReplay = 10'000;

}  // namespace

const PropPack* PackProgression::FirstPack(const PackOrder& order) {
    return order.Packs.empty() ? nullptr : order.Packs.front();
}

const PropPack* PackProgression::NextPack(const PackOrder& order, const ObservableList<std::string>& claimed) {
    const std::string last = claimed.Count() > 0 ? claimed.Items().back() : "";
    auto found = std::ranges::find(order.Packs, last, [](const PropPack* pack) { return pack->ID().ToString(); });
    // A last claim that is not in this order starts it from the front. With A, B, C, a last claim
    // of B gives C, and C gives null.
    if (found == order.Packs.end()) return FirstPack(order);
    return ++found == order.Packs.end() ? nullptr : *found;
}

const PropPack* PackProgression::AdvanceInterval(int playCount) {
    // With an initial set of 3 and an interval of 5, plays 1 to 3 add a third each and the third
    // brings the first pack. After a reset, plays 4 to 8 add 0.2 each and the eighth brings the
    // next. An interval of 0 fills the gauge at once.
    const bool isFirstPack = GameConfig::InitialLevelSetUnlock().Value() >= playCount;
    const int levels = isFirstPack ? GameConfig::InitialLevelSetUnlock() : GameConfig::SetUnlockInterval();
    PlayerData::SetChestProgress(PlayerData::ChestProgress() + (levels == 0 ? 1 : 1 / static_cast<float>(levels)));
    if (PlayerData::ChestProgress() <= kFullGauge) return nullptr;

    const PackOrder& order = ResourcesController::Instance()->GetIntervalProgressionPacks();
    return isFirstPack ? FirstPack(order) : NextPack(order, PlayerData::ClaimedPacksIntervalProgress());
}

std::vector<const PropPack*> PackProgression::Replay(int progressionType) {
    // Returns before anything is cleared, so other progression types keep their claims and gauge.
    if (progressionType != kInterval && progressionType != kConsecutive) return {};
    const bool byInterval = progressionType == kInterval;
    ObservableList<std::string>& claimed =
        byInterval ? PlayerData::ClaimedPacksIntervalProgress() : PlayerData::ClaimedPacksConsecutiveProgress();

    // The old inventory is thrown away, so the packs claimed for it must be given again.
    claimed.Clear();
    PlayerData::SetChestProgress(0);

    std::vector<const PropPack*> packs;
    for (int level = 1; level <= std::min(PlayerData::PlayerLevel(), kLongestReplay); ++level) {
        const PropPack* pack =
            byInterval ? AdvanceInterval(level)
                       : NextPack(ResourcesController::Instance()->GetConsecutiveProgressionPacks(), claimed);
        if (!pack) continue;
        // Must happen inside the loop, since NextPack reads this same list to find its place.
        // Resetting the gauge here too leaves any later plays as partial progress: level 5 in the
        // example above ends at 0.4.
        claimed.Add(pack->ID().ToString());
        PlayerData::SetChestProgress(0);
        packs.push_back(pack);
    }
    return packs;
}
