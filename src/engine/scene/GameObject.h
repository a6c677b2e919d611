#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunCounters.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a transform and the components on it. Searches find base types and interfaces too.
class GameObject : public Tracked {
public:
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerOfTree(Layer layer);
    Transform& GetTransform() const { return _transform; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Deactivating ends the routines of the object and of all below it.
    void SetActive(bool active);
    /// Deactivates the object, but its routines only sleep until SetActive(true).
    void Suspend();
    /// Whether this object or one above it is suspended.
    bool IsSuspended() const;

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// Runs the destroy hooks and empties every Ref at once. The memory still lasts to the end of the frame.
    void DestroyImmediate();

    /// A new child on this object's layer.
    GameObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));

    /// On an active object the component wakes at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    /// Lets a Setup be written in place: `Add<MeshRenderer>({.model = "toys/duck"})`.
    template <class T>
    T& Add(typename T::Setup setup) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::move(setup)))));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
        }
        return matches;
    }

    /// This object first, then upwards; active or not.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> match = Get<T>();
        return match || !_transform._parent ? match : _transform._parent->GetObject().template GetInParents<T>();
    }

    /// This object first, active or not, then depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> match;
        VisitComponents(search, [&](Component& component) { return !(match = dynamic_cast<T*>(&component)); });
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        VisitComponents(search, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) matches.emplace_back(match);
            return true;
        });
        return matches;
    }

private:
    friend class Scene;
    friend class Transform;

    explicit GameObject(std::string name) : _name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    /// Goes on while the visitor returns true, and tells whether it came to the end.
    bool VisitComponents(Search search, const std::function<bool(Component&)>& visit) const;
    std::vector<Component*> AllComponentsOfTree() const;
    void SetState(bool active, bool suspended);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void OnReparented();
    void Bury();

    std::string _name;
    std::string _tag;
    Layer _layer = Layer::Default;
    mutable Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _suspended = false;
    bool _dying = false;
    bool _prototype = false;
    Counted _counted{&RunCounters::objects};
};
