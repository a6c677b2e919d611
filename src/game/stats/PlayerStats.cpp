/*
 * Keeps the registered statistics in step with the preferences, with the map and the pending-save
 * flag shared through one registry slot. At start each stored entry is read into its statistic,
 * and an absent one is written out with its default. From then on both the timed loop and the
 * frame-end request lead to the same pass, which writes what is dirty. Initialize has to run
 * before any lookup, since lookups use the registered map without checking for it.
 */
#include "game/stats/PlayerStats.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Preferences.h"
#include "engine/routines/Routines.h"
#include "game/stats/JsonStat.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"PlayerStats", DebugLevels::Debug};
constexpr float kSaveInterval = 15;  ///< Real seconds.

struct Registry {
    Ref<StatMap> stats;
    bool isSaveDue = false;  ///< At the end of this frame.
};

// Leaves the dirty flag alone; SaveDirtyStats clears it after this returns.
void SaveToPlayerPrefs(const std::string& key, const BaseStat& stat) {
    stat.Save(Preferences::Current(), key);
    if (dynamic_cast<const JsonStat*>(&stat)) return;  // A whole inventory would flood the log.
    kLog.Debug(fmt::format("Value {} with Key {} Saved", stat.ToString(), key), "SaveToPlayerPrefs");
}

void PopulateFromPlayerPrefs(const std::string& key, BaseStat& stat) {
    Preferences& store = Preferences::Current();
    kLog.Debug("Populating " + key);
    try {
        stat.Load(store, key);
        const bool isLong = stat.GetStatType() == typeid(std::int64_t) || stat.GetStatType() == typeid(DateTime);
        kLog.Debug(fmt::format("Value {} with {} {} Loaded", stat.ToString(), isLong ? "key" : "Key", key),
                   "PopulateFromPlayerPrefs");
    } catch (const std::exception& error) {
        // One damaged entry must not cost the player the game, nor the chance of having it repaired.
        Log::Error(fmt::format("The saved {} is unreadable and starts afresh: {}", key, error.what()));
        // The raw text is copied aside first, because the save below overwrites the same key with
        // whatever the statistic holds after the failed load.
        store.SetString(key + PlayerStats::kUnreadableSuffix, store.GetString(key));
        SaveToPlayerPrefs(key, stat);
    }
}

Routine SavePlayerStatsCoroutine(float seconds) {
    while (true) {
        // Saving comes before waiting, so the first pass does not sit out an interval.
        PlayerStats::SaveDirtyStats();
        co_await Wait::RealSeconds(seconds);
    }
}

/// Late in the frame, so that whatever else the frame changes goes into the same commit.
void SaveBeforeTheFrameEnds() {
    // The exchange returns the earlier state, so of several changes in one frame only the first
    // schedules a save.
    if (std::exchange(Slot<Registry>().isSaveDue, true)) return;
    Routines::After(Owner::Run(), Wait::EndOfFrame(), [] {
        // Lowered before the save, so that a change raised while saving can request another one
        // instead of being swallowed.
        Slot<Registry>().isSaveDue = false;
        PlayerStats::SaveDirtyStats();
    });
}

void LogMissing(std::string_view key) {
    kLog.Error(fmt::format("{} does NOT exist in DefaultPlayerStats.", key));
}

}  // namespace

void PlayerStats::Initialize(StatMap& stats) {
    // Registered before the subscriptions and the loop exist, since both reach the map only
    // through this slot.
    Slot<Registry>().stats = stats;
    for (const auto& [key, stat] : stats) {
        if (Preferences::Current().Has(key)) {
            PopulateFromPlayerPrefs(key, *stat);
        } else {
            SaveToPlayerPrefs(key, *stat);
        }
        // Subscribed after the load, so that reading the stored value cannot itself request a
        // save.
        if (stats.IsSavedInItsFrame(key)) stat->Changed.Subscribe(Owner::Run(), [] { SaveBeforeTheFrameEnds(); });
    }
    CoroutineController::StartCoroutine(Owner::Run(), SavePlayerStatsCoroutine(kSaveInterval),
                                        "PlayerStatsSavePlayerStatsCoroutine");
}

void PlayerStats::SaveDirtyStats() {
    const Ref<StatMap> stats = Slot<Registry>().stats;
    if (!stats) return;
    for (const auto& [key, stat] : *stats) {
        if (!stat->IsDirty()) continue;
        SaveToPlayerPrefs(key, *stat);
        // Cleared only after the write, so a statistic whose save throws stays dirty for the next
        // pass.
        stat->SetDirty(false);
        kLog.Debug(fmt::format(" {} stat saved as {}", key, TypeName(stat->GetStatType())), "SaveTimerCoroutine");
    }
}

bool PlayerStats::HasStat(std::string_view key) {
    return Slot<Registry>().stats->Find(key) != nullptr;
}

BaseStat& PlayerStats::Require(std::string_view key) {
    try {
        return Slot<Registry>().stats->At(key);
    } catch (...) {
        LogMissing(key);
        throw;
    }
}

// Logs the same text as an unknown key does; only the exception type, bad_cast against the map's
// out_of_range, tells the two apart.
void PlayerStats::ThrowWrongType(std::string_view key) {
    LogMissing(key);
    throw std::bad_cast();
}
