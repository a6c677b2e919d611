/*
 * Keeps the list of started routines and decides when each goes on. Begin adds a task and takes
 * its first step; Resume, called for one moment of the frame, advances the waits that belong to it
 * and steps the tasks whose wait is over. Step then records the next wait with its frame and
 * order. Handles hold tasks weakly, so one that has left the list reads as over.
 */
#include "engine/routines/Routines.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/RunCounters.h"
#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

// A started routine and its current wait. Begin fills the first three fields by position, so their
// order matters.
struct RoutineTask {
    Owner owner;
    Ref<Component> host;  ///< Empty unless the routine sleeps while a component is hidden.
    Routine routine;
    Wait wait;
    // Still -1 if the task was asleep when it began, so its first step can come in whichever frame
    // wakes it.
    std::int64_t waitFrame = -1;
    std::uint64_t waitOrder = 0;
    bool stopped = false;
    Counted counted{&RunCounters::routines};

    bool IsOver() const { return stopped || !owner.IsAlive(); }
    bool IsAsleep() const { return host && !host->GetObject().IsActiveInHierarchy(); }
};

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) task->stopped = true;
}

Wait RoutineHandle::AsWait() const {
    const auto isOver = [handle = *this] { return !handle.IsRunning(); };
    return Wait::Until(isOver);
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    return Slot<Routines>().Begin(std::move(owner), nullptr, std::move(routine));
}

RoutineHandle Routines::After(Owner owner, Wait wait, Action action) {
    return Start(std::move(owner), Delayed(std::move(wait), std::move(action)));
}

Routine Routines::Delayed(Wait wait, Action action) {
    co_await wait;
    if (action) action();
}

Routines::Moment Routines::MomentOf(const Wait& wait) {
    switch (wait.GetKind()) {
        case Wait::Kind::PhysicsStep: return Moment::PhysicsStep;
        case Wait::Kind::EndOfFrame: return Moment::EndOfFrame;
        default: return Moment::Frame;
    }
}

RoutineHandle Routines::Begin(Owner owner, Ref<Component> host, Routine routine) {
    const std::shared_ptr<RoutineTask> task(new RoutineTask{std::move(owner), std::move(host), std::move(routine)});
    task->waitOrder = ++_waitsBegun;
    // Listed before the first step, so that a routine which stops its host's routines in that step
    // finds itself too.
    _tasks.push_back(task);
    if (!task->IsOver() && !task->IsAsleep()) Step(task);
    return RoutineHandle(task);
}

void Routines::Resume(Moment moment) {
    // Stopping only marks a task. Its frame is destroyed here, where no routine is running.
    const auto firstOver =
        std::partition(_tasks.begin(), _tasks.end(), [](const auto& task) { return !task->IsOver(); });
    // These copies hold the tasks until Resume returns, so destructors in their frames may start
    // routines without disturbing the erase or the loop.
    const std::vector over(firstOver, _tasks.end());
    _tasks.erase(firstOver, _tasks.end());
    // The partition does not keep the order, and each new wait changes it.
    std::ranges::sort(_tasks, {}, &RoutineTask::waitOrder);

    // The count is fixed first: routines started meanwhile are appended and left for a later call.
    // Appending can move the vector's storage, hence an index and not an iterator.
    for (std::size_t index = 0, count = _tasks.size(); index < count; ++index) {
        RoutineTask& task = *_tasks[index];
        // Skipped before Advance, so a sleeping routine's seconds do not run down.
        if (task.IsOver() || task.IsAsleep() || MomentOf(task.wait) != moment) continue;
        // A wait begun in frame 10 is first counted in frame 11, even if it began before this
        // call.
        if (moment == Moment::Frame && task.waitFrame == Time::FrameCount()) continue;
        try {
            // A condition is game code and may stop this very task or end its owner, so that is
            // asked again.
            if (task.wait.Advance() && !task.IsOver()) Step(_tasks[index]);
        } catch (...) {
            task.stopped = true;
            ReportCurrentException();
        }
    }
}

void Routines::Step(std::shared_ptr<RoutineTask> task) {
    // Stays false if the step throws, and the task then ends like one that ran to its end.
    bool waits = false;
    Guarded([&] { waits = task->routine.Step(); });
    if (!waits) {
        task->stopped = true;
        return;
    }
    // A copy of the innermost wait; Resume counts this one down and leaves the promise's alone.
    task->wait = task->routine.CurrentWait();
    task->waitFrame = Time::FrameCount();
    task->waitOrder = ++_waitsBegun;
}

void Routines::StopHostedBy(const Component& host) {
    for (const auto& task : _tasks) task->stopped |= task->host == &host;
}
