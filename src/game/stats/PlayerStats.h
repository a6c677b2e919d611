#pragma once

#include <string_view>

#include "game/stats/ScalarStats.h"
#include "game/stats/StatMap.h"

/// Loads and saves the player's statistics, one preference entry each. Changed ones are written every 15 seconds, and
/// whenever `SaveDirtyStats` is called; a change of one that the map saves in its frame has all of them written at the
/// end of that frame. An unknown key or a wrong type is logged and thrown.
class PlayerStats {
public:
    /// Appended to a statistic's key to keep stored text that could not be read.
    static constexpr char kUnreadableSuffix[] = "_unreadable";

    /// Loads what is stored, writes the defaults of the rest and starts the save loop. The map stays the caller's.
    static void Initialize(StatMap& stats);
    static void SaveDirtyStats();

    static bool HasStat(std::string_view key);

    template <class T>
    static T Get(std::string_view key) {
        return Stat<ValueStat<T>>(key).Get();
    }

    /// Tells whether that was a change.
    template <class T>
    static bool Set(std::string_view key, T value) {
        return Stat<ValueStat<T>>(key).Set(std::move(value));
    }

    template <class T>
    requires std::is_signed_v<T>
    static T GetMin(std::string_view key) { return Stat<BoundedStat<T>>(key).Min; }

    template <class T>
    requires std::is_signed_v<T>
    static T GetMax(std::string_view key) { return Stat<BoundedStat<T>>(key).Max; }

    /// The statistic itself, which is the way to a live collection: `Stat<ListStat<PetItem>>(key).Get()`.
    template <class Kind>
    static Kind& Stat(std::string_view key) {
        if (auto* stat = dynamic_cast<Kind*>(&Require(key))) return *stat;
        ThrowWrongType(key);
    }

private:
    static BaseStat& Require(std::string_view key);
    [[noreturn]] static void ThrowWrongType(std::string_view key);
};
