#pragma once

#include <vector>

#include "engine/core/Slot.h"

/// The run's components of one kind that are active and enabled, oldest first. They enter and leave by themselves.
template <class T>
class EnabledList {
public:
    static const std::vector<const T*>& All() { return Slot<EnabledList>()._members; }
    static void Add(const T& member) { Slot<EnabledList>()._members.push_back(&member); }
    static void Remove(const T& member) { std::erase(Slot<EnabledList>()._members, &member); }

private:
    std::vector<const T*> _members;
};
