#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

/// Picks, shuffles and slices for anything with `size()` and `at()`.
struct ListExtensions {
    template <class Sequence, class Visit>
    static Sequence& ForEach(Sequence& sequence, Visit action) {
        std::ranges::for_each(sequence, action);
        return sequence;
    }

    template <class List, class Visit>
    static List& Invoke(List& list, Visit invoker) {
        return ForEach(list, invoker);
    }

    /// Throws for an empty list.
    template <class List>
    static auto GetRandomElement(const List& list) {
        return GetRandomElement(list, 0, Count(list));
    }

    /// The end is excluded.
    template <class List>
    static auto GetRandomElement(const List& list, int startIndex, int endIndex) {
        return list.at(Random::Range(startIndex, endIndex));
    }

    /// Settles for any element after a hundred that the predicate rejects.
    template <class List, class Predicate>
    static auto GetRandomElement(const List& list, Predicate accepts) {
        return GetRandomElement(list, 0, Count(list), accepts);
    }

    template <class List, class Predicate>
    static auto GetRandomElement(const List& list, int startIndex, int endIndex, Predicate accepts) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto element = GetRandomElement(list, startIndex, endIndex);
            if (accepts(element)) return element;
        }
        return GetRandomElement(list, startIndex, endIndex);
    }

    /// The element whose turn it is after `counter` turns. Throws for an empty list.
    template <class List>
    static const auto& Cycle(const List& list, int counter) {
        return list.at(static_cast<unsigned>(counter) % std::max(Count(list), 1));
    }

    /// Unlike std::shuffle, the same for a seed with every standard library.
    template <class List>
    static void Shuffle(List& list) {
        for (int i = 0; i + 1 < Count(list); ++i) std::swap(list[i], list[Random::Range(i, Count(list))]);
    }

    /// The end is excluded.
    template <class T>
    static std::vector<T> Subset(const std::vector<T>& list, int startIndex, int endIndex) {
        std::vector<T> subset;
        for (int i = startIndex; i < endIndex; ++i) subset.push_back(list.at(i));
        return subset;
    }

    template <class T>
    static std::optional<T> TryGetValue(const std::vector<T>& list, int index) {
        if (index < 0 || index >= Count(list)) return std::nullopt;
        return list[index];
    }

    /// Where that very object is in a list of pointers or handles, or -1.
    template <class List, class T>
    static int IndexOf(const List& list, const T* object) {
        for (int i = 0; i < Count(list); ++i) {
            if (list[i] && &*list[i] == object) return i;
        }
        return -1;
    }

    template <class Collection>
    static bool IsNullOrEmpty(const Collection* collection) {
        return !collection || std::empty(*collection);
    }

private:
    template <class List>
    static int Count(const List& list) {
        return static_cast<int>(std::size(list));
    }
};
