#pragma once

#include "engine/core/Slot.h"

/// Base of a plain class of which a run has one, made when it is first asked for.
template <class T>
class Singleton {
public:
    static T& Instance() { return Slot<T>(); }
};
