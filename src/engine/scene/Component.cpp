/*
 * Turns changes of a component's state into calls of its hooks. SetEnabled and RunDestroyHooks set
 * a flag and leave the rest to Refresh, which compares the state that should hold with _running
 * and calls what is due.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/scene/Scene.h"

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    // Before the component has an object, the flag is only stored.
    if (std::exchange(_enabled, enabled) == enabled || !_object) return;
    Slot<Scene>().NoteTreeChange();
    Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _object->IsActiveInHierarchy();
}

void Component::DestroyComponent() {
    Slot<Scene>()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // On a suspended object the routine is accepted, but sleeps before its first step.
    if (!_object->IsActiveInHierarchy() && !_object->IsSuspended()) {
        Log::Warning("A routine was not started, because \"" + _object->Name() + "\" is inactive");
        return {};
    }
    _hostsRoutines = true;
    return Slot<Routines>().Begin(this, this, std::move(routine));
}

RoutineHandle Component::After(Wait wait, Action action) {
    return StartRoutine(Routines::Delayed(std::move(wait), std::move(action)));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false)) Slot<Routines>().StopHostedBy(*this);
}

void Component::Refresh() {
    if (!_awake && !_destroyed && _object->IsActiveInHierarchy()) {
        // Set before the call, so that a Refresh from within Awake does not run it twice.
        _awake = true;
        Guarded([this] { Awake(); });
    }
    // Asked after Awake, which may have disabled the component; OnEnable is then skipped.
    if (_running == IsActiveAndEnabled()) return;

    _running = !_running;
    if (_running) Slot<Scene>().List(*this);
    Guarded([this] { _running ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    if (std::exchange(_destroyed, true)) return;
    // With _destroyed set, this can only call OnDisable: a running component gets it before
    // OnDestroy, and one that never woke stays so.
    Refresh();
    if (_awake) Guarded([this] { OnDestroy(); });
}
