#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Lifetime.h"

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A handle that reads as empty once its object is destroyed. Using an empty one throws.
/// T is a Tracked class or an interface of one, and need only be declared where a Ref is merely held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : _object(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            _lifetime = object->GetLifetime();
        } else {
            _lifetime = dynamic_cast<const Tracked&>(*object).GetLifetime();
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other._lifetime) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.IsAlive()) ThrowEmptyRef(typeid(Ref));
        return *_object;
    }

    explicit operator bool() const { return _lifetime.IsAlive(); }
    operator Owner() const { return Owner(_lifetime); }

    /// The same object as another type, or empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* _object = nullptr;
    Lifetime _lifetime;
};
