#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routines.h"

class GameObject;
class Transform;

/// One behaviour of a scene object. Its constructor only stores its Setup: the object is there from Awake on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Takes the first step at once. The routine ends when the object is deactivated and sleeps while it is suspended.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs an action after a wait, as a routine of this component.
    RoutineHandle After(Wait wait, Action action);
    void StopAllRoutines();

protected:
    /// Right after the component is put on its object, active or not.
    virtual void OnAttached() {}
    /// Once, when the object first is active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update in which the component is active and enabled.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an Awake. Everything that is destroyed along with the component can still be reached.
    virtual void OnDestroy() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class Scene;

    enum FrameHook { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // A component that does not override one of these is never asked for it again.
    virtual void FixedUpdate() { _frameHooks &= ~kFixedUpdate; }
    virtual void Update() { _frameHooks &= ~kUpdate; }
    virtual void LateUpdate() { _frameHooks &= ~kLateUpdate; }

    /// Runs whichever of Awake, OnEnable and OnDisable is due.
    void Refresh();
    void RunDestroyHooks();

    GameObject* _object = nullptr;
    int _frameHooks = kFixedUpdate | kUpdate | kLateUpdate;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;  ///< Between OnEnable and OnDisable.
    bool _started = false;
    bool _listed = false;  ///< In the scene's list of components to update.
    bool _hostsRoutines = false;
    bool _destroyed = false;
};
