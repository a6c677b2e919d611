/*
 * Finds statistics by a linear scan in declaration order, and builds the throwing access, the
 * duplicate check and the key check for in-frame saving on that one lookup.
 */
#include "game/stats/StatMap.h"

#include <algorithm>
#include <stdexcept>

BaseStat* StatMap::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? nullptr : found->stat.get();
}

BaseStat& StatMap::At(std::string_view key) const {
    if (BaseStat* stat = Find(key)) return *stat;
    throw std::out_of_range("There is no statistic " + std::string(key));
}

void StatMap::SaveInItsFrame(std::string_view key) {
    // Called only for its throw, which keeps unknown keys out of the set.
    At(key);
    _savedInTheirFrame.emplace(key);
}

void StatMap::Insert(Entry entry) {
    if (Find(entry.key)) throw std::invalid_argument("The statistic " + entry.key + " is declared twice");
    _entries.push_back(std::move(entry));
}
