#pragma once

/// How the runtime makes and destroys the state of one slot.
struct SlotKind {
    void* (*create)();
    void (*destroy)(void*);
};

void* FindOrCreateSlot(const SlotKind& kind);

/// The current run's one T: made on first use, destroyed with the run, after its scene and routines.
/// This is where static facades and static events keep their state.
template <class T>
T& Slot() {
    static constexpr SlotKind kKind{[]() -> void* { return new T(); },
                                    [](void* state) { delete static_cast<T*>(state); }};
    return *static_cast<T*>(FindOrCreateSlot(kKind));
}
