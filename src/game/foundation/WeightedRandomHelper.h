#pragma once

#include <concepts>
#include <ranges>
#include <stdexcept>

#include "engine/core/Random.h"

template <class T>
concept IWeighted = requires(const T& item) {
    { item.Weight() } -> std::convertible_to<float>;
};

struct WeightedRandomHelper {
    /// One of the items, each as likely as it is heavy. Throws when none has any weight.
    template <std::ranges::forward_range Items, IWeighted Item = std::ranges::range_value_t<Items>>
    static const Item& GetRandom(const Items& items) {
        float sum = 0;
        for (const Item& item : items) sum += item.Weight();

        float draw = Random::Value();
        const Item* picked = nullptr;
        for (const Item& item : items) {
            if (item.Weight() <= 0) continue;
            // Should rounding carry the draw past the end, the last item with weight takes it.
            picked = &item;
            draw -= item.Weight() / sum;
            if (draw < 0) break;
        }
        if (!picked) throw std::logic_error("Weighted result could NOT be picked, something is terribly wrong!");
        return *picked;
    }
};

struct FloatExtensions {
    /// True with this probability.
    static bool Dice(float probability) { return probability >= Random::Range(0.0f, 1.0f); }
};
