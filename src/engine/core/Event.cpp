/*
 * Keeps the subscriptions of an event and calls them in order. Handlers that are spent or whose
 * owner is gone are skipped at once, but leave the list only when the next Add or Dispatch sweeps
 * it.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/RunCounters.h"

struct EventBase::Handler {
    Owner owner;
    Call call;
    std::string identity;  ///< The bytes of a method pointer; empty for other callables.
    Subscription subscription;
    bool once;
    bool spent = false;
    Counted counted{&RunCounters::subscriptions};

    bool IsOver() const { return spent || !owner.IsAlive(); }
};

Subscription EventBase::Add(Owner owner, Call call, std::string identity, bool once) {
    std::erase_if(_handlers, [](const auto& handler) { return handler->IsOver(); });
    // Counts before use, so the first is 1 and the default value 0 names none.
    const Subscription subscription{++_subscriptionsMade};
    _handlers.emplace_back(new Handler{std::move(owner), std::move(call), std::move(identity), subscription, once});
    return subscription;
}

void EventBase::Unsubscribe(Subscription subscription) {
    std::erase_if(_handlers, [&](const auto& handler) { return handler->subscription == subscription; });
}

void EventBase::UnsubscribeAll(const Owner& owner) {
    std::erase_if(_handlers, [&](const auto& handler) { return handler->owner == owner; });
}

void EventBase::Remove(const Owner& owner, const std::string& identity) {
    const auto latest = std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const auto& handler) {
        return !handler->spent && handler->owner == owner && handler->identity == identity;
    });
    // A reverse iterator's base lies one element further on, so it is advanced first to erase the
    // very handler found.
    if (latest != _handlers.rend()) _handlers.erase(std::next(latest).base());
}

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(_handlers, [](const auto& handler) { return !handler->IsOver(); });
}

void EventBase::Dispatch(const void* arguments) {
    std::erase_if(_handlers, [](const auto& handler) { return handler->IsOver(); });
    // A handler may destroy this event, so nothing but the snapshot is touched from here on.
    const auto snapshot = _handlers;
    for (const auto& handler : snapshot) {
        // Checked again because an earlier handler may have ended this owner. One merely
        // unsubscribed during the raise is still called, as the snapshot holds it.
        if (handler->IsOver()) continue;
        // Set before the call, so that a handler for one raise is not called again if it raises
        // the event itself.
        handler->spent = handler->once;
        Guarded([&] { handler->call(arguments); });
    }
}
