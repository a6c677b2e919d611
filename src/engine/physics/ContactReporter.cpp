/*
 * Turns the contacts of successive steps into calls to listeners. `Report` first works out what
 * began, lasted and ended, then stores the new contacts, and only then calls handlers: exits,
 * entries, stays and, last, collisions. Since a handler may destroy objects, the calls run on
 * copies and check their references again each time.
 */
#include "engine/physics/ContactReporter.h"

#include <vector>

#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IContactListener.h"
#include "engine/scene/GameObject.h"

namespace {

// Compares by the pair of ids alone, so a contact whose point has moved is still the same one. The
// result follows the order of the ids.
std::vector<Contact> OnlyIn(const Contacts& these, const Contacts& others) {
    std::vector<Contact> contacts;
    for (const auto& [ids, contact] : these) {
        if (!others.contains(ids)) contacts.push_back(contact);
    }
    return contacts;
}

/// Calls `tell(listener, other)` for those that listen to `side`. Any handler may have destroyed anything.
template <class Tell>
void TellSide(const Ref<Collider>& side, const Ref<Collider>& other, const Tell& tell) {
    if (!side) return;
    // Gathered before the first call, as a handler may add or remove components and so upset a
    // loop over them.
    std::vector<Ref<Component>> listeners;
    const auto collect = [&](const GameObject& object) {
        for (const auto& component : object.Components()) {
            if (dynamic_cast<IContactListener*>(component.get())) listeners.emplace_back(component.get());
        }
    };
    collect(side->GetObject());
    // Without the comparison, a collider on the body's own object would have its listeners told
    // twice.
    if (const GameObject& whole = side->WholeObject(); &whole != &side->GetObject()) collect(whole);

    for (const Ref<Component>& listener : listeners) {
        // Checked before each call, because the listener before may have destroyed the other
        // collider or switched this listener off.
        if (!other || !listener || !listener->IsActiveAndEnabled()) continue;
        Guarded([&] { tell(dynamic_cast<IContactListener&>(*listener), *other); });
    }
}

template <class Tell>
void TellBothSides(const Contact& contact, const Tell& tell) {
    TellSide(contact.first, contact.second, tell);
    TellSide(contact.second, contact.first, tell);
}

}  // namespace

void ContactReporter::Report(Contacts collisions, Contacts overlaps) {
    // Merely close pairs count only if they were colliding in the step before. Pressing, close,
    // pressing over three steps thus gives one `OnCollisionEnter`, not two.
    std::erase_if(collisions,
                  [this](const auto& pair) { return !pair.second.isPressing && !_collisions.contains(pair.first); });
    // Copies, as a handler that removes a collider changes the members.
    const std::vector<Contact> hit = OnlyIn(collisions, _collisions);
    const std::vector<Contact> left = OnlyIn(_overlaps, overlaps);
    const std::vector<Contact> entered = OnlyIn(overlaps, _overlaps);
    // Against an empty set everything is left over, so a new overlap gets its enter and its stay
    // in the same step.
    const std::vector<Contact> inside = OnlyIn(overlaps, {});
    // Stored before any handler runs, so that a `Forget` from within one acts on the new contacts
    // and is not overwritten afterwards.
    _collisions = std::move(collisions);
    _overlaps = std::move(overlaps);

    for (const Contact& contact : left) TellBothSides(contact, std::mem_fn(&IContactListener::OnTriggerExit));
    for (const Contact& contact : entered) TellBothSides(contact, std::mem_fn(&IContactListener::OnTriggerEnter));
    for (const Contact& contact : inside) TellBothSides(contact, std::mem_fn(&IContactListener::OnTriggerStay));
    for (const Contact& contact : hit) {
        TellBothSides(contact, [&](IContactListener& listener, Collider& other) {
            listener.OnCollisionEnter({other, other.WholeObject(), contact.point});
        });
    }
}

void ContactReporter::Forget(PhysicsId collider) {
    const auto involvesIt = [=](const auto& pair) {
        return pair.first.first == collider || pair.first.second == collider;
    };
    std::erase_if(_collisions, involvesIt);
    std::erase_if(_overlaps, involvesIt);
}
