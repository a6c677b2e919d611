#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <nlohmann/detail/meta/type_traits.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

/// What Json looks members up with: a key, or any text that compares with one.
template <class K, class Key>
concept KeyLike = std::is_same_v<std::remove_cvref_t<K>, Key> ||
    nlohmann::detail::is_usable_as_key_type<std::equal_to<>, Key, K>::value;

/// The members of a Json object: kept in the order they were added, and found in logarithmic time.
///
/// Outside text decides how many keys an object has, and a search through all of them for each key read would make
/// reading it quadratic. So once an object has more than a few members, a tree indexes their keys. A tree rather than
/// a hash table, since keys chosen to collide in a known hash would make it quadratic again.
///
/// Otherwise it behaves as the library's own ordered map: a key added again keeps its first place, and the vector's
/// iterators are the map's.
template <class Key, class T, class IgnoredLess, class Allocator>
class IndexedOrderedMap : public std::vector<std::pair<const Key, T>, Allocator> {
public:
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    IndexedOrderedMap() = default;
    explicit IndexedOrderedMap(const Allocator& allocator) : Container(allocator) {}
    template <class Iterator>
    IndexedOrderedMap(Iterator first, Iterator last, const Allocator& allocator = Allocator()) : Container(allocator) {
        insert(first, last);
    }
    IndexedOrderedMap(std::initializer_list<value_type> entries, const Allocator& allocator = Allocator())
        : IndexedOrderedMap(entries.begin(), entries.end(), allocator) {}
    IndexedOrderedMap(const IndexedOrderedMap& other)
        : Container(other), _index(other._index ? std::make_unique<Index>(*other._index) : nullptr) {}
    IndexedOrderedMap(IndexedOrderedMap&&) noexcept = default;
    ~IndexedOrderedMap() = default;

    IndexedOrderedMap& operator=(const IndexedOrderedMap& other) {
        IndexedOrderedMap copy(other);
        swap(copy);
        return *this;
    }
    IndexedOrderedMap& operator=(IndexedOrderedMap&&) noexcept = default;

    template <KeyLike<Key> K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        if (const iterator found = find(key); found != this->end()) return {found, false};
        Container::emplace_back(std::forward<K>(key), std::move(value));
        try {
            IndexLast();
        } catch (...) {  // Out of memory: an entry the index lacks would be found nowhere.
            Container::pop_back();
            throw;
        }
        return {std::prev(this->end()), true};
    }

    std::pair<iterator, bool> insert(value_type&& entry) { return emplace(entry.first, std::move(entry.second)); }
    std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, T(entry.second)); }

    template <std::input_iterator Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) emplace(first->first, T(first->second));
    }

    template <KeyLike<Key> K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }

    template <KeyLike<Key> K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    template <KeyLike<Key> K>
    T& at(const K& key) {
        return const_cast<T&>(std::as_const(*this).at(key));
    }

    template <KeyLike<Key> K>
    const T& at(const K& key) const {
        const const_iterator found = find(key);
        if (found == this->end()) throw std::out_of_range("key not found");
        return found->second;
    }

    template <KeyLike<Key> K>
    iterator find(const K& key) {
        return this->begin() + static_cast<std::ptrdiff_t>(PositionOf(key));
    }

    template <KeyLike<Key> K>
    const_iterator find(const K& key) const {
        return this->begin() + static_cast<std::ptrdiff_t>(PositionOf(key));
    }

    template <KeyLike<Key> K>
    size_type count(const K& key) const {
        return PositionOf(key) < this->size() ? 1 : 0;
    }

    template <KeyLike<Key> K>
    size_type erase(const K& key) {
        const size_type position = PositionOf(key);
        if (position == this->size()) return 0;
        erase(this->begin() + static_cast<std::ptrdiff_t>(position));
        return 1;
    }

    iterator erase(iterator position) { return erase(position, std::next(position)); }

    iterator erase(iterator first, iterator last) {
        const auto from = first - this->begin();
        const auto count = last - first;
        if (count == 0) return first;
        if (_index) {
            for (iterator entry = first; entry != last; ++entry) _index->erase(entry->first);
        }
        // A key is const, so the entries after the gap are built again in their new places rather than assigned.
        for (iterator entry = first; entry + count != this->end(); ++entry) {
            entry->~value_type();
            new (&*entry) value_type(std::move(*(entry + count)));
        }
        for (auto removed = count; removed > 0; --removed) Container::pop_back();
        if (_index) {
            for (auto& [key, position] : *_index) {
                if (position >= static_cast<size_type>(from)) position -= static_cast<size_type>(count);
            }
        }
        return this->begin() + from;
    }

    void clear() noexcept {
        Container::clear();
        _index.reset();
    }

    void swap(IndexedOrderedMap& other) noexcept {
        Container::swap(other);
        _index.swap(other._index);
    }

    // Entries come and go only through the members above, which keep the index.
    template <class... Any>
    void push_back(Any&&...) = delete;
    template <class... Any>
    void emplace_back(Any&&...) = delete;
    template <class... Any>
    void pop_back(Any&&...) = delete;
    template <class... Any>
    void resize(Any&&...) = delete;
    template <class... Any>
    void assign(Any&&...) = delete;

private:
    /// Fewer members than this are searched in turn, which is quicker, and costs no memory.
    static constexpr size_type kIndexedFrom = 16;

    /// Where the key is, or size() when it is absent.
    template <class K>
    size_type PositionOf(const K& key) const {
        if (_index) {
            const auto found = _index->find(key);
            return found == _index->end() ? this->size() : found->second;
        }
        size_type position = 0;
        while (position < this->size() && !(this->begin()[static_cast<std::ptrdiff_t>(position)].first == key)) {
            ++position;
        }
        return position;
    }

    void IndexLast() {
        if (_index) {
            _index->emplace(Container::back().first, this->size() - 1);
        } else if (this->size() >= kIndexedFrom) {
            auto index = std::make_unique<Index>();
            for (size_type entry = 0; entry < this->size(); ++entry) {
                index->emplace(this->begin()[static_cast<std::ptrdiff_t>(entry)].first, entry);
            }
            _index = std::move(index);
        }
    }

    using Index = std::map<Key, size_type, std::less<>>;

    /// Every key with its position, or none. A pointer, as most objects are small and need none.
    std::unique_ptr<Index> _index;
};
