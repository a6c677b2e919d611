#include "sdk/runtime/ZorbCoroutine.h"

void ZorbCoroutine::Start(Owner owner, Routine routine) {
    _running = true;
    _wrapper = Routines::Start(std::move(owner), CallWrapper(shared_from_this(), std::move(routine)));
}

void ZorbCoroutine::Stop() {
    _stopped = true;
    _running = false;
    // With nobody to tell, there is no reason to sit out a wait that may never end.
    if (!_callback) _wrapper.Stop();
}

Routine ZorbCoroutine::CallWrapper(std::shared_ptr<ZorbCoroutine> self, Routine routine) {
    co_await Wait::Frame();
    while (self->_running) {
        if (!routine.Step()) break;
        co_await routine.CurrentWait();
    }
    self->_running = false;
    if (self->_callback) self->_callback(self->_stopped);
    self->Finished.Raise(*self, self->_stopped);
}
