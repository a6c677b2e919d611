#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routines/Routines.h"

/// A routine that runs under a key of the CoroutineController.
class ZorbCoroutine : public std::enable_shared_from_this<ZorbCoroutine> {
public:
    using Callback = std::function<void(bool stopped)>;

    ZorbCoroutine(std::string key, Callback callback) : _key(std::move(key)), _callback(std::move(callback)) {}

    const std::string& Key() const { return _key; }
    bool Running() const { return _running && !IsOver(); }
    /// Nothing more will come of it: it has finished, has thrown, or has lost its owner.
    bool IsOver() const { return !_wrapper.IsRunning(); }

    /// The routine takes its first step in the next frame.
    void Start(Owner owner, Routine routine);
    /// The routine takes no further step. The callback follows when its current wait is over.
    void Stop();

    /// Raised after the callback, with whether the routine was stopped.
    Event<ZorbCoroutine&, bool> Finished;

private:
    static Routine CallWrapper(std::shared_ptr<ZorbCoroutine> self, Routine routine);

    std::string _key;
    Callback _callback;
    RoutineHandle _wrapper;
    bool _running = false;
    bool _stopped = false;
};
