#pragma once

#include "engine/core/Slot.h"
#include "engine/scene/Scene.h"

void WarnOfMissingSingleton(const std::type_info& type);

/// Base of a component of which the scene holds one: `class Shop : public SingletonBehaviour<Shop>`.
/// OnAwake runs once, when the component wakes or is first asked for, whichever comes first.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// The one instance, even while its object is inactive. Warns and is empty when the scene has none.
    static Ref<T> Instance() {
        Ref<T> instance = InstanceIfAny();
        if (!instance) WarnOfMissingSingleton(typeid(T));
        return instance;
    }

    /// Without the warning, for a singleton that comes and goes with a level.
    static Ref<T> InstanceIfAny() {
        Ref<T>& instance = Slot<Stored>().instance;
        if (!instance) {
            // Stored first, so that OnAwake may ask for it.
            instance = Scene::Find<T>();
            if (instance) static_cast<SingletonBehaviour&>(*instance).OnAwake();
        }
        return instance;
    }

protected:
    virtual void OnAwake() {}

    /// A duplicate removes its whole object. A subclass that replaces this step is set up only when it is asked for.
    void Awake() override {
        if (Instance().Get() != this) GetObject().Destroy();
    }

private:
    struct Stored {
        Ref<T> instance;
    };
};
