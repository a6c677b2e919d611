/*
 * Holds the run's objects from Adopt until the graveyard is emptied, and calls the hooks of their
 * components. Instantiate builds a tree while it is inactive and wakes it once placed. List queues
 * components, RunStartHooks starts them, and RunFrameHook calls one hook on those that run.
 * Requests to destroy gather in the doomed lists until RunDestruction carries them out. The lists
 * hold Refs, checked before use since a hook may destroy their targets.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Slot.h"

GameObject& Scene::Create(std::string name) {
    return Slot<Scene>().Adopt(std::move(name), nullptr);
}

GameObject& Scene::Instantiate(std::string name, const Template& build, const Placement& placement) {
    GameObject& root = Slot<Scene>().Adopt(std::move(name), placement.parent.Get());
    // Inactive before build runs, so that components added by it do not wake yet; AddChild copies
    // the flag to the children.
    root._activeSelf = root._activeInHierarchy = false;
    try {
        build(root);
    } catch (...) {
        root.DestroyImmediate();
        throw;
    }
    if (placement.position) root.GetTransform().SetPosition(*placement.position);
    if (placement.rotation) root.GetTransform().SetRotation(*placement.rotation);
    root.SetActive(placement.active);
    return root;
}

const std::vector<Transform*>& Scene::Roots() {
    return Slot<Scene>()._roots;
}

std::uint64_t Scene::TreeRevision() {
    return Slot<Scene>()._treeRevision;
}

std::vector<const GameObject*> Scene::SearchedRoots(Search search) {
    std::vector<const GameObject*> roots;
    for (const Transform* transform : Roots()) {
        const GameObject& root = transform->GetObject();
        if (!root._prototype && (root._activeSelf || search == Search::IncludeInactive)) roots.push_back(&root);
    }
    return roots;
}

GameObject& Scene::InstantiatePrototype(std::string name, const Template& build) {
    GameObject& prototype = Instantiate(std::move(name), build, {.active = false});
    prototype._prototype = true;
    return prototype;
}

GameObject& Scene::Adopt(std::string name, Transform* parent) {
    auto* object = new GameObject(std::move(name));
    _objects.emplace(object, object);
    object->_transform._parent = parent;
    object->_transform.Siblings().push_back(&object->_transform);
    NoteTreeChange();
    return *object;
}

void Scene::Release(GameObject& object) {
    // Ownership moves and nothing is deleted, as the caller is a method of this very object.
    _graveyard.push_back(std::move(_objects.extract(&object).mapped()));
    NoteTreeChange();
}

void Scene::List(Component& component) {
    if (!component._started) _unstarted.emplace_back(component);
    if (component._frameHooks != 0 && !std::exchange(component._listed, true)) _updated.emplace_back(component);
}

void Scene::RunStartHooks() {
    // A start hook may enable further components, which then start in the same pass.
    for (std::size_t index = 0; index < _unstarted.size(); ++index) {
        Component* component = _unstarted[index].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            Guarded([&] { component->Start(); });
        }
    }
    // A component that was not running at its turn is dropped too, and must be listed again to
    // start.
    _unstarted.clear();
}

void Scene::RunFrameHook(Component::FrameHook hook, void (Component::*method)()) {
    RunStartHooks();
    std::erase_if(_updated, [](const Ref<Component>& component) {
        // Clearing _listed on the way out lets List add the component again later.
        if (component) component->_listed = component->_running && component->_frameHooks != 0;
        return !component || !component->_listed;
    });
    for (std::size_t index = 0; index < _updated.size(); ++index) {
        Component* component = _updated[index].Get();
        // Checked at the moment of the call, as an earlier hook may have stopped it. A component
        // first listed during Update has not started and is passed over; it starts right after
        // Update and can get LateUpdate in the same frame.
        if (component && component->_running && component->_started && (component->_frameHooks & hook)) {
            Guarded([&] { (component->*method)(); });
        }
    }
}

void Scene::RunDestruction() {
    // Destroy hooks may doom more, so this repeats until both lists are empty. Each batch is taken
    // out first, so additions go to a fresh list.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<GameObject>& object : std::exchange(_doomedObjects, {})) {
            if (object) object->DestroyImmediate();
        }
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->RunDestroyHooks();
            // The hooks may have destroyed the component's object, which empties the Ref.
            if (!component) continue;
            std::erase_if(component->GetObject()._components,
                          [doomed = component.Get()](const auto& candidate) { return candidate.get() == doomed; });
            NoteTreeChange();
        }
    }
    std::exchange(_graveyard, {});
}

// Roots that a destroy hook creates are missing from the copied list, but the loop over _roots
// finds them.
void Scene::DestroyAll() {
    // Every hook runs before anything goes, as within one tree, so that no hook misses a neighbour.
    for (const Transform* root : std::vector(_roots)) {
        for (Component* component : root->GetObject().AllComponentsOfTree()) component->RunDestroyHooks();
    }
    while (!_roots.empty()) _roots.back()->GetObject().DestroyImmediate();
    RunDestruction();
}
