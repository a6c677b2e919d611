#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/scene/GameObject.h"

/// Fills an inactive root object with its children and components.
using Template = std::function<void(GameObject& root)>;

/// Where and how an instance appears.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;  ///< In the world. Without it the template's own local position holds.
    std::optional<Quat> rotation;  ///< Likewise.
    bool active = true;            ///< Whether to activate the root, and so wake its components.
};

/// Owns the run's objects and calls their components' frame hooks.
class Scene {
public:
    /// A new, empty, active root object.
    static GameObject& Create(std::string name);
    /// Builds a template under its parent, places it and only then activates it.
    static GameObject& Instantiate(std::string name, const Template& build, const Placement& placement = {});

    /// The first match, roots in order and depth first.
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        for (const GameObject* root : SearchedRoots(search)) {
            if (Ref<T> match = root->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> matches;
        for (const GameObject* root : SearchedRoots(search)) {
            for (Ref<T>& match : root->GetAllInChildren<T>(search)) matches.push_back(std::move(match));
        }
        return matches;
    }

    static const std::vector<Transform*>& Roots();
    /// Changes whenever an object or component comes, goes, moves in the tree or is switched on or off.
    static std::uint64_t TreeRevision();

private:
    friend class Component;
    friend class GameObject;
    friend class Runtime;
    friend class Templates;
    friend class Transform;

    static std::vector<const GameObject*> SearchedRoots(Search search);
    static GameObject& InstantiatePrototype(std::string name, const Template& build);

    GameObject& Adopt(std::string name, Transform* parent);
    void Release(GameObject& object);
    void List(Component& component);
    void NoteTreeChange() { ++_treeRevision; }

    void RunStartHooks();
    void RunFrameHook(Component::FrameHook hook, void (Component::*method)());
    void RunDestruction();
    void DestroyAll();

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updated;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<GameObject>> _graveyard;  ///< Destroyed, but their code may still be on the stack.
    std::uint64_t _treeRevision = 0;
};
