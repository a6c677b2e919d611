#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/stats/BaseStat.h"

/// Statistics by key, in the order they were declared.
class StatMap : public Tracked {
public:
    struct Entry {
        std::string key;
        std::unique_ptr<BaseStat> stat;
    };

    /// Throws for a key that is already there.
    template <class Stat, class... Args>
    void Add(std::string key, Args&&... args) {
        Insert({std::move(key), std::make_unique<Stat>(std::forward<Args>(args)...)});
    }

    /// Has a change of this statistic saved before its frame ends, rather than at the next save. Throws for an
    /// unknown key.
    void SaveInItsFrame(std::string_view key);
    bool IsSavedInItsFrame(std::string_view key) const { return _savedInTheirFrame.contains(key); }

    /// Null for an unknown key.
    BaseStat* Find(std::string_view key) const;
    /// Throws for an unknown key.
    BaseStat& At(std::string_view key) const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    void Insert(Entry entry);

    std::vector<Entry> _entries;
    std::set<std::string, std::less<>> _savedInTheirFrame;
};
