/*
 * Runs the game from start-up to teardown and owns its systems as slots, each made when first
 * asked for. The constructor publishes the run and makes the basic slots, Launch builds the scene,
 * and Step plays one frame, from the clocks through hooks and routines to destruction and the
 * save. The setters turn platform signals into calls on components. The destructor ends the
 * objects before the slots they may use.
 */
#include "engine/scene/Runtime.h"

#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

Runtime* currentRuntime = nullptr;  // The program's only mutable global.

}  // namespace

void* FindOrCreateSlot(const SlotKind& kind) {
    Runtime& runtime = Runtime::Current();
    if (const auto found = runtime._slots.find(&kind); found != runtime._slots.end()) return found->second;

    // Entered only after create returns, so a slot requested inside it comes earlier in _slotOrder
    // and is destroyed later than the slot that needs it.
    void* state = kind.create();
    runtime._slots.emplace(&kind, state);
    runtime._slotOrder.push_back(&kind);
    return state;
}

Runtime::Runtime(const Platform& platform, std::uint64_t seed) : _platform(platform) {
    if (currentRuntime) throw std::logic_error("A run is in progress already");
    // Set before the slots below are made, since FindOrCreateSlot reaches the run through Current.
    currentRuntime = this;
    Random::Stream() = RandomStream(seed);
    // Made first so that they go last.
    Slot<Time>();
    Slot<Scene>();
    Slot<Routines>();
}

Runtime::~Runtime() {
    Slot<Scene>().DestroyAll();
    std::exchange(Slot<Routines>()._tasks, {});
    for (Event<>& phase : _phases) phase.Clear();
    while (!_slotOrder.empty()) {
        const SlotKind* kind = _slotOrder.back();
        _slotOrder.pop_back();
        // The entry stays in _slots until destroy returns, so that a lookup made meanwhile finds
        // the slot instead of making a new one.
        kind->destroy(_slots.at(kind));
        _slots.erase(kind);
    }
    currentRuntime = nullptr;
}

bool Runtime::Exists() {
    return currentRuntime != nullptr;
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("No run is in progress");
    return *currentRuntime;
}

const Platform& Platform::Current() {
    return Runtime::Current().GetPlatform();
}

void Runtime::Launch(const StartUp& steps) {
    if (steps.beforeScene) steps.beforeScene();
    if (steps.buildScene) Scene::Instantiate("Main", steps.buildScene);
    if (steps.afterScene) steps.afterScene();
}

void Runtime::Step(float realSeconds) {
    Time& time = Slot<Time>();
    Scene& scene = Slot<Scene>();
    Routines& routines = Slot<Routines>();

    _platform.clock.Advance(realSeconds);
    time.BeginFrame(realSeconds);
    Slot<Input>().BeginFrame();
    Phase(FramePhase::Input).Raise();
    Guarded([&] { _platform.http.Poll(); });
    scene.RunStartHooks();

    while (time.NextFixedStep()) {
        scene.RunFrameHook(Component::kFixedUpdate, &Component::FixedUpdate);
        Phase(FramePhase::Physics).Raise();
        routines.Resume(Routines::Moment::PhysicsStep);
    }

    scene.RunFrameHook(Component::kUpdate, &Component::Update);
    scene.RunStartHooks();
    routines.Resume(Routines::Moment::Frame);
    scene.RunStartHooks();
    Phase(FramePhase::Animation).Raise();
    Phase(FramePhase::Tweens).Raise();

    scene.RunFrameHook(Component::kLateUpdate, &Component::LateUpdate);
    Phase(FramePhase::Cameras).Raise();
    routines.Resume(Routines::Moment::EndOfFrame);

    // Before the save, so that preferences set by destroy hooks are there for this frame's commit.
    scene.RunDestruction();
    CommitSave();
}

void Runtime::CommitSave() {
    // Each try costs a store that refuses some work on the disk, so it gets one a second rather than one a frame.
    constexpr double kSecondsBetweenTries = 1;
    Preferences& save = _platform.preferences;
    // Only a failing save waits. If a try fails at 12.0 real seconds, the next comes in the first
    // frame at 13.0 or later.
    if (save.IsFailing() && Time::Real() < _nextSaveTry) return;
    if (!save.Commit()) _nextSaveTry = Time::Real() + kSecondsBetweenTries;
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Runtime::SetPaused(bool paused) {
    SetPauseReason(_paused, paused);
}

void Runtime::SetCovered(bool covered) {
    SetPauseReason(_covered, covered);
}

void Runtime::SetPauseReason(bool& reason, bool holds) {
    const bool wasPaused = IsPaused();
    reason = holds;
    // Two reasons overlap into one pause: with _paused set, covering and uncovering the game sends
    // nothing. Past this test the state has flipped, so !wasPaused is the new one.
    if (IsPaused() == wasPaused) return;
    Broadcast([=](Component& component) { component.OnApplicationPause(!wasPaused); });
}

void Runtime::Quit() {
    if (std::exchange(_hasQuit, true)) return;
    SetFocused(false);
    SetPaused(true);
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // Last, to include what the signals saved, and without the wait that CommitSave keeps.
    _platform.preferences.Commit();
}

void Runtime::Broadcast(const std::function<void(Component&)>& signal) {
    // The Refs are a snapshot; one emptied by an earlier signal is skipped.
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        if (component && component->_awake) Guarded([&] { signal(*component); });
    }
}
