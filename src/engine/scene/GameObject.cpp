/*
 * Keeps a tree of objects consistent while it is switched on and off, grown, searched and
 * destroyed. A change of state or parent ends in RefreshActivity, which spreads the new state down
 * the tree and then calls Refresh on the components it touched. Destroy only queues the object in
 * the Scene, whose RunDestruction later calls DestroyImmediate; that runs the hooks, unlinks the
 * object and lets Bury pass the whole tree to the Scene's graveyard.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Guarded.h"
#include "engine/core/Slot.h"
#include "engine/scene/Scene.h"

void GameObject::SetLayerOfTree(Layer layer) {
    _layer = layer;
    for (Transform* child : _transform._children) child->GetObject().SetLayerOfTree(layer);
}

void GameObject::SetActive(bool active) {
    SetState(active, false);
}

void GameObject::Suspend() {
    SetState(false, true);
}

bool GameObject::IsSuspended() const {
    return _suspended || (_transform._parent && _transform._parent->GetObject().IsSuspended());
}

void GameObject::Destroy() {
    Slot<Scene>()._doomedObjects.emplace_back(this);
}

void GameObject::DestroyImmediate() {
    if (std::exchange(_dying, true)) return;
    // The list is a snapshot. Its pointers stay valid if a hook destroys a child, because Release
    // keeps the memory.
    for (Component* component : AllComponentsOfTree()) component->RunDestroyHooks();
    if (!GetLifetime().IsAlive()) return;  // A hook destroyed an ancestor.

    std::erase(_transform.Siblings(), &_transform);
    Bury();
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition) {
    GameObject& child = Slot<Scene>().Adopt(std::move(name), &_transform);
    child._layer = _layer;
    // The child has no components yet, so the flag is copied without any Refresh.
    child._activeInHierarchy = _activeInHierarchy;
    child._transform.SetLocalPosition(localPosition);
    return child;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    Slot<Scene>().NoteTreeChange();
    attached.OnAttached();
    attached.Refresh();
    return attached;
}

// The starting object itself is not tested for activity. In an ActiveOnly search an inactive child
// is skipped with all below it.
bool GameObject::VisitComponents(Search search, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : _components) {
        if (!visit(*component)) return false;
    }
    for (const Transform* child : _transform._children) {
        const GameObject& object = child->GetObject();
        if ((object._activeSelf || search == Search::IncludeInactive) && !object.VisitComponents(search, visit)) {
            return false;
        }
    }
    return true;
}

std::vector<Component*> GameObject::AllComponentsOfTree() const {
    std::vector<Component*> components;
    // emplace_back returns the pointer just added, which is not null and so counts as true: the
    // visit runs to the end.
    VisitComponents(Search::IncludeInactive, [&](Component& component) { return components.emplace_back(&component); });
    return components;
}

void GameObject::SetState(bool active, bool suspended) {
    // SetActive(false) after Suspend passes this test because _suspended differs: it ends the
    // sleeping routines though no activity flag changes.
    if (_activeSelf == active && _suspended == suspended) return;
    _activeSelf = active;
    _suspended = suspended;
    if (!active && !suspended) {
        for (Component* component : AllComponentsOfTree()) component->StopAllRoutines();
    }
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // The whole tree has its new state before the first hook runs, so that hooks find each other.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Slot<Scene>().NoteTreeChange();
    for (Component* component : affected) component->Refresh();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const Transform* parent = _transform._parent;
    const bool active = _activeSelf && !_dying && (!parent || parent->GetObject()._activeInHierarchy);
    // The flags below depend on this one, so an unchanged value ends the walk. A child switched on
    // under an inactive parent stays false here, and its components are left alone.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (Transform* child : _transform._children) child->GetObject().SpreadActivity(affected);
}

void GameObject::OnReparented() {
    RefreshActivity();
    const bool routinesEnd = !_activeInHierarchy && !IsSuspended();
    for (Component* component : AllComponentsOfTree()) {
        if (routinesEnd) component->StopAllRoutines();
        Guarded([&] { component->OnParentChanged(); });
    }
}

void GameObject::Bury() {
    _dying = true;
    _activeInHierarchy = false;
    // By index, since a destroy hook may add a component and so move the vector's storage.
    for (std::size_t index = 0; index < _components.size(); ++index) {
        _components[index]->RunDestroyHooks();  // For those that a destroy hook added.
        _components[index]->EndLifetime();
    }
    for (Transform* child : std::exchange(_transform._children, {})) child->GetObject().Bury();
    _transform.EndLifetime();
    EndLifetime();
    Slot<Scene>().Release(*this);
}
