#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Lifetime.h"

using Action = std::function<void()>;

/// Names one subscription of one event. The default one names none.
enum class Subscription : unsigned {};

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Subscribers listen to one object, so a copy has none and an assignment keeps its own.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    void Unsubscribe(Subscription subscription);
    void UnsubscribeAll(const Owner& owner);
    void Clear() { _handlers.clear(); }
    bool HasSubscribers() const;

    /// Removes the latest subscription of this method, if there is one.
    template <class T, class Method>
    void Unsubscribe(T* owner, Method method) {
        Remove(owner, IdentityOf(method));
    }

protected:
    using Call = std::function<void(const void* arguments)>;

    template <class Method>
    static std::string IdentityOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    Subscription Add(Owner owner, Call call, std::string identity, bool once);
    void Dispatch(const void* arguments);

private:
    struct Handler;

    void Remove(const Owner& owner, const std::string& identity);

    std::vector<std::shared_ptr<Handler>> _handlers;
    unsigned _subscriptionsMade = 0;
};

/// Calls its handlers in the order they subscribed. A raise works on a snapshot, so handlers may subscribe,
/// unsubscribe and raise freely; one whose owner is gone is never called, and one that throws ends alone.
/// A handler takes all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// The handler is a method of the owner (`Subscribe(this, &Hud::Refresh)`) or any callable.
    template <class T, class Handler>
    Subscription Subscribe(T&& owner, Handler handler) {
        return Bind(owner, std::move(handler), false);
    }

    /// Like Subscribe, for the next raise only.
    template <class T, class Handler>
    Subscription SubscribeOnce(T&& owner, Handler handler) {
        return Bind(owner, std::move(handler), true);
    }

    void Raise(Args... args) {
        const Arguments arguments{args...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class T, class Handler>
    Subscription Bind(T& owner, Handler handler, bool once) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Add(owner, Unpacking(handler, &*owner), IdentityOf(handler), once);
        } else {
            return Add(owner, Unpacking(std::move(handler)), {}, once);
        }
    }

    template <class Handler, class... Self>
    static Call Unpacking(Handler handler, Self... self) {
        return [handler = std::move(handler), self...]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Self..., Args&...>) {
                std::apply([&](Args&... args) { std::invoke(handler, self..., args...); },
                           *static_cast<const Arguments*>(arguments));
            } else {
                std::invoke(handler, self...);
            }
        };
    }
};
