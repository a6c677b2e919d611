#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

/// Searches that include inactive objects, in the order of the tree, and the removal of components by type.
struct SceneObjectExtensions {
    /// Destroys the first of that type, and tells whether there was one.
    template <class T>
    static bool DestroyComponent(GameObject& object) {
        const Ref<T> component = object.Get<T>();
        if (component) component->DestroyComponent();
        return static_cast<bool>(component);
    }

    template <class... Types>
    static void DestroyComponents(GameObject& object) {
        (DestroyComponent<Types>(object), ...);
    }

    template <class T>
    static std::vector<Ref<T>> FindObjectsOfTypeAll() {
        return Scene::FindAll<T>(Search::IncludeInactive);
    }

    static std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag);
    /// The parent counts too.
    static std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag, GameObject& parent);
};
