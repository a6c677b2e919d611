/*
 * Keeps key and value pairs in a vector and looks them up by a linear scan, so order is kept and
 * the cost of a lookup grows with the size. Add and Set both look for the key before they append,
 * which keeps keys unique; lookups rely on that, as they stop at the first match.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small table that keeps its entries in the order they were added.
/// SerializableDictionaryJson.h stores it as two parallel arrays.
template <class Key, class Value>
class SerializableDictionary {
public:
    using Entry = std::pair<Key, Value>;

    SerializableDictionary() = default;
    // Goes through Add, so a key listed twice throws.
    SerializableDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool ContainsKey(const Key& key) const { return TryGetValue(key) != nullptr; }

    /// Null for a missing key.
    Value* TryGetValue(const Key& key) { return Find(_entries, key); }
    const Value* TryGetValue(const Key& key) const { return Find(_entries, key); }
    /// Throws for a missing key.
    Value& At(const Key& key) { return Require(TryGetValue(key)); }
    const Value& At(const Key& key) const { return Require(TryGetValue(key)); }

    /// Throws for a key that is there already.
    void Add(Key key, Value value) {
        if (ContainsKey(key)) throw std::invalid_argument("The dictionary holds this key already");
        _entries.emplace_back(std::move(key), std::move(value));
    }

    /// Adds or replaces.
    void Set(Key key, Value value) {
        // An existing entry keeps its place in the order; a new one goes to the end.
        if (Value* existing = TryGetValue(key)) {
            *existing = std::move(value);
        } else {
            _entries.emplace_back(std::move(key), std::move(value));
        }
    }

    bool Remove(const Key& key) {
        // True if an entry went. The others close up in their old order.
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    // Entries come out with a writable key. Change the value alone, or two entries may end up with
    // one key.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: {a:1, b:2} differs from {b:2, a:1}.
    bool operator==(const SerializableDictionary&) const = default;

private:
    // Taking the entries as auto serves both the const and the mutable lookup. The pointer leads
    // into the vector, so adding or removing an entry can leave it dangling.
    static auto* Find(auto& entries, const Key& key) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }

    static auto& Require(auto* value) {
        if (!value) throw std::out_of_range("The dictionary does not hold this key");
        return *value;
    }

    template <class T>
    std::vector<T> Column(T Entry::*member) const {
        std::vector<T> column;
        for (const Entry& entry : _entries) column.push_back(entry.*member);
        return column;
    }

    std::vector<Entry> _entries;
};
