#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

class Component;
struct RoutineTask;

/// Names a started routine. Harmless when empty or when the routine is over; co_await it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait AsWait() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

/// Steps the run's routines. Those whose waits end together resume in the order they began to wait.
class Routines {
public:
    /// Takes the first step at once. The routine runs while its owner lives, active or not.
    static RoutineHandle Start(Owner owner, Routine routine);
    /// Runs an action once a wait is over.
    static RoutineHandle After(Owner owner, Wait wait, Action action);
    /// The routine that waits and then acts.
    static Routine Delayed(Wait wait, Action action);

private:
    friend class Component;
    friend class Runtime;

    enum class Moment { PhysicsStep, Frame, EndOfFrame };

    static Moment MomentOf(const Wait& wait);
    RoutineHandle Begin(Owner owner, Ref<Component> host, Routine routine);
    void Resume(Moment moment);
    void Step(std::shared_ptr<RoutineTask> task);
    void StopHostedBy(const Component& host);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    std::uint64_t _waitsBegun = 0;
};
