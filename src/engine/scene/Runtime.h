#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunCounters.h"
#include "engine/core/Slot.h"
#include "engine/platform/Platform.h"

class Component;
class GameObject;

/// The points of a frame at which the engine's systems do their work, in order.
enum class FramePhase {
    Input,      ///< Before the start hooks: the interface hands out pointer events.
    Physics,    ///< In each fixed step, after FixedUpdate.
    Animation,  ///< After Update and the routines: animators.
    Tweens,
    Cameras,  ///< After LateUpdate.
    Count
};

/// The steps of start-up, in order; the start hooks follow in the first frame.
struct StartUp {
    Action beforeScene;
    std::function<void(GameObject& root)> buildScene;  ///< Its root is inactive until all is wired.
    Action afterScene;
};

/// One run of the game, and the owner of everything in it. At most one exists at a time.
class Runtime {
public:
    Runtime(const Platform& platform, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool Exists();
    /// Throws outside a run.
    static Runtime& Current();

    void Launch(const StartUp& steps);
    /// Runs one frame, all but its drawing.
    void Step(float realSeconds);

    /// The platform's signals. Each reaches the awake components of active objects, and only when it is a change.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Something of the app's own hides the game, such as a full-screen ad. That pauses it too, but frames go on.
    void SetCovered(bool covered);
    /// Raises focus loss, pause and quit, and commits what they saved.
    void Quit();
    /// Asks whoever runs the frames to call Quit.
    void RequestQuit() { _quitRequested = true; }

    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused || _covered; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// A system subscribes when its slot is made.
    Event<>& Phase(FramePhase phase) { return _phases[static_cast<int>(phase)]; }
    const Platform& GetPlatform() const { return _platform; }
    RunCounters& Counters() { return _counters; }

private:
    friend void* FindOrCreateSlot(const SlotKind& kind);

    void SetPauseReason(bool& reason, bool holds);
    void Broadcast(const std::function<void(Component&)>& signal);
    void CommitSave();

    Platform _platform;
    RunCounters _counters;
    std::array<Event<>, static_cast<int>(FramePhase::Count)> _phases;
    std::unordered_map<const SlotKind*, void*> _slots;
    std::vector<const SlotKind*> _slotOrder;
    bool _focused = true;
    bool _paused = false;
    bool _covered = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
    double _nextSaveTry = 0;  ///< Real seconds; before it, a save that failed is not tried again.
};
