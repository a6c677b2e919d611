#pragma once

#include <algorithm>
#include <vector>

#include "game/stats/IObservableModel.h"

/// A list that raises `Changed` after every mutation. Items are read-only in place: change a copy and `Set` it back.
template <class T>
class ObservableList : public ObservableCollection {
public:
    ObservableList() = default;
    ObservableList(std::vector<T> items) { Load(std::move(items)); }
    ObservableList(const ObservableList& other) : ObservableList(other._list) {}
    ObservableList& operator=(const ObservableList&) = delete;

    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const { return _list.at(index); }
    const std::vector<T>& Items() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }
    bool Contains(const T& item) const { return std::ranges::find(_list, item) != end(); }

    /// -1 without a match.
    template <class Predicate>
    int FindIndex(Predicate matches) const {
        const auto found = std::ranges::find_if(_list, matches);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// A default item without a match.
    template <class Predicate>
    T Find(Predicate matches) const {
        const int index = FindIndex(matches);
        return index < 0 ? T() : _list[index];
    }

    void Add(T item) {
        Watch(_list.emplace_back(std::move(item)));
        Notify();
    }

    void Set(int index, T item) {
        _list.at(index) = std::move(item);
        Notify();
    }

    /// Removes the first equal item and tells whether there was one.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(_list, item);
        if (found == end()) return false;
        Unwatch(*found);
        _list.erase(found);
        Notify();
        return true;
    }

    void RemoveAt(int index) {
        _list.erase(begin() + (&_list.at(index) - _list.data()));
        Notify();
    }

    void Clear() {
        Load({});
        Notify();
    }

    /// Takes on new content, as one change.
    void Assign(std::vector<T> items) {
        Load(std::move(items));
        Notify();
    }

    /// Takes on stored content, which is no change and raises nothing.
    void Load(std::vector<T> items) {
        for (const T& item : _list) Unwatch(item);
        _list = std::move(items);
        for (const T& item : _list) Watch(item);
    }

private:
    std::vector<T> _list;
};
