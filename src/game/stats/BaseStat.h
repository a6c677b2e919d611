#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Event.h"

class Preferences;

/// One piece of persistent player state. It is dirty from a change until the store has written it.
class BaseStat : public Tracked {
public:
    BaseStat() = default;
    BaseStat(const BaseStat&) = delete;
    virtual ~BaseStat() = default;

    bool IsDirty() const { return _isDirty; }
    /// Becoming dirty raises `Changed`.
    void SetDirty(bool dirty) {
        _isDirty = dirty;
        if (dirty) Changed.Raise();
    }

    virtual const std::type_info& GetStatType() const = 0;
    /// The value, for the log.
    virtual std::string ToString() const = 0;
    /// Takes the stored value as it is, neither clamped nor a change. An entry of another kind leaves the default.
    virtual void Load(const Preferences& store, std::string_view key) = 0;
    virtual void Save(Preferences& store, std::string_view key) const = 0;

    Event<> Changed;

private:
    bool _isDirty = false;
};
