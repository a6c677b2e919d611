#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/DateTime.h"
#include "game/stats/BaseStat.h"

/// A statistic that holds one plain value.
template <class T>
class ValueStat : public BaseStat {
public:
    explicit ValueStat(T current) : _current(std::move(current)) {}

    const T& Get() const { return _current; }

    /// Tells whether that was a change.
    virtual bool Set(T value) {
        if (value == _current) return false;
        _current = std::move(value);
        SetDirty(true);
        return true;
    }

    const std::type_info& GetStatType() const override { return typeid(T); }
    std::string ToString() const override;
    void Load(const Preferences& store, std::string_view key) override;
    void Save(Preferences& store, std::string_view key) const override;

private:
    T _current;
};

/// A statistic that clamps whatever is set, though not its first or a loaded value.
template <class T>
class BoundedStat : public ValueStat<T> {
public:
    BoundedStat(T min, T max) : BoundedStat(min, max, min) {}
    BoundedStat(T min, T max, T current) : ValueStat<T>(current), Min(min), Max(max) {}

    // In this order a NaN becomes the minimum.
    bool Set(T value) override { return ValueStat<T>::Set(std::min(Max, std::max(Min, value))); }

    const T Min;
    const T Max;
};

using BoolStat = ValueStat<bool>;
using StringStat = ValueStat<std::string>;
using IntStat = BoundedStat<int>;
using FloatStat = BoundedStat<float>;
using LongStat = BoundedStat<std::int64_t>;

/// A moment, stored as its tick count.
class DateStat : public BoundedStat<DateTime> {
public:
    explicit DateStat(std::int64_t ticks = 0) : BoundedStat(DateTime::Min(), DateTime::Max(), DateTime(ticks)) {}
};

extern template class ValueStat<bool>;
extern template class ValueStat<int>;
extern template class ValueStat<float>;
extern template class ValueStat<std::int64_t>;
extern template class ValueStat<std::string>;
extern template class ValueStat<DateTime>;
