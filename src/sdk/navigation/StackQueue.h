#pragma once

#include <algorithm>
#include <deque>
#include <optional>

/// A line that can be joined and left at both ends: like a stack at the front, like a queue at the back.
template <class T>
class StackQueue {
public:
    StackQueue() = default;
    explicit StackQueue(const std::ranges::range auto& items) : _items(items.begin(), items.end()) {}

    void Push(T item) { _items.push_front(std::move(item)); }
    std::optional<T> PeekStack() const { return _items.empty() ? std::nullopt : std::optional(_items.front()); }
    std::optional<T> Pop() {
        std::optional<T> item = PeekStack();
        if (item) _items.pop_front();
        return item;
    }

    void Enqueue(T item) { _items.push_back(std::move(item)); }
    std::optional<T> PeekQueue() const { return _items.empty() ? std::nullopt : std::optional(_items.back()); }
    /// From the back.
    std::optional<T> Dequeue() {
        std::optional<T> item = PeekQueue();
        if (item) _items.pop_back();
        return item;
    }

    bool CheckIfExists(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    void Clear() { _items.clear(); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::deque<T> _items;
};
