#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "game/stats/IObservableModel.h"

/// A small dictionary, in insertion order, that raises `Changed` after every mutation.
template <class K, class V>
class ObservableDict : public ObservableCollection {
public:
    using Entries = std::vector<std::pair<K, V>>;

    ObservableDict() = default;
    ObservableDict(const ObservableDict& other) : ObservableCollection() { Load(other._dict); }
    ObservableDict& operator=(const ObservableDict&) = delete;

    int Count() const { return static_cast<int>(_dict.size()); }
    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }
    bool ContainsKey(const K& key) const { return IndexOf(key) < _dict.size(); }
    bool Contains(const K& key, const V& value) const { return ContainsKey(key) && (*this)[key] == value; }
    /// Throws for a missing key.
    const V& operator[](const K& key) const { return _dict.at(IndexOf(key)).second; }
    /// Null for a missing key.
    const V* TryGetValue(const K& key) const { return ContainsKey(key) ? &(*this)[key] : nullptr; }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : _dict) keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : _dict) values.push_back(entry.second);
        return values;
    }

    /// Throws for a key that is already there.
    void Add(K key, V value) {
        if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
        Watch(_dict.emplace_back(std::move(key), std::move(value)).second);
        Notify();
    }

    void Set(K key, V value) {
        Put(std::move(key), std::move(value));
        Notify();
    }

    bool Remove(const K& key) {
        if (!ContainsKey(key)) return false;
        Unwatch((*this)[key]);
        _dict.erase(begin() + IndexOf(key));
        Notify();
        return true;
    }

    void Clear() {
        Load({});
        Notify();
    }

    /// Takes on stored content, which is no change and raises nothing. A repeated key takes the later value.
    void Load(Entries entries) {
        for (const auto& entry : _dict) Unwatch(entry.second);
        _dict.clear();
        for (auto& [key, value] : entries) Put(std::move(key), std::move(value));
        for (const auto& entry : _dict) Watch(entry.second);
    }

private:
    /// The size for a missing key.
    std::size_t IndexOf(const K& key) const {
        std::size_t index = 0;
        while (index < _dict.size() && _dict[index].first != key) ++index;
        return index;
    }

    void Put(K key, V value) {
        if (ContainsKey(key)) {
            _dict[IndexOf(key)].second = std::move(value);
        } else {
            _dict.emplace_back(std::move(key), std::move(value));
        }
    }

    Entries _dict;
};
