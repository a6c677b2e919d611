#pragma once

#include <optional>

#include "engine/core/Lifetime.h"

/// An owner for a group of subscriptions and delays that end together, before the object that holds it does.
class Scope {
public:
    /// Everything it owns so far lapses. It can own more afterwards.
    void End() { _current.emplace(); }

    operator Owner() const { return *_current; }

private:
    struct Generation : Tracked {
        Generation() {}
    };

    std::optional<Generation> _current = Generation();
};
