#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

#include "engine/core/Math.h"

/// One way from a start value to an end value, knowing nothing of time.
struct Motion {
    /// Writes the value at `progress`: 0 at the start, 1 at the end, and beyond both for an overshoot or a later lap.
    std::function<void(float progress)> show;
    int legs = 1;  ///< The ease applies to each of this many equal parts.

    /// The straight way between two numbers, vectors or colours. It ends exactly on `to`.
    template <class T, class Setter>
    static Motion Between(T from, T to, Setter set) {
        const auto show = [=](float progress) { set(progress == 1 ? to : Mix(from, to, progress)); };
        return {show};
    }

private:
    template <class T>
    static T Mix(const T& from, const T& to, float progress) {
        if constexpr (std::is_integral_v<T>) {
            // A long double holds every 64-bit integer.
            const long double mixed = std::rint(from + (static_cast<long double>(to) - from) * progress);
            return static_cast<T>(
                std::clamp<long double>(mixed, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            return LerpUnclamped(from, to, progress);
        }
    }
};
