#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

/// The run's templates by resource name, such as "Levels/Level_Trade". A name is only ever a key, never a path.
class Templates {
public:
    static void Register(std::string name, Template build);
    static bool Has(std::string_view name);
    /// Empty for an unknown name.
    static Template Find(std::string_view name);

    /// The root is named after what follows the last slash. Throws for an unknown name.
    static GameObject& Instantiate(std::string_view name, const Placement& placement = {});
    /// An instance that never wakes and that no search finds, for reading a template's components.
    static const GameObject& Prototype(std::string_view name);

private:
    struct Entry {
        Template build;
        Ref<GameObject> prototype;
    };

    static Entry& Require(std::string_view name);

    std::map<std::string, Entry, std::less<>> _entries;
};
