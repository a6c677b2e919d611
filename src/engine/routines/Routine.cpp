/*
 * Advances a coroutine together with the routine it awaits. The awaiting promise owns the inner
 * routine, and Step works from the innermost outwards: a frame resumes only once its inner routine
 * has ended. Exceptions are parked in the promise and thrown again where the awaiting code
 * resumes, or out of Step if nothing catches them.
 */
#include "engine/routines/Routine.h"

#include <string_view>

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Step() {
    if (!_frame || _frame.done()) return false;
    promise_type& promise = _frame.promise();
    // Loops so that a newly awaited routine takes its first step at once, and nesting costs no
    // extra frame.
    do {
        try {
            if (promise.awaited.Step()) return true;
        } catch (...) {
            promise.error = std::current_exception();
        }
        // Cleared before resuming, since the frame may await another routine and the loop's
        // condition must see only that one.
        promise.awaited = {};
        _frame.resume();
    } while (promise.awaited);

    promise.RethrowError();
    return !_frame.done();
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = _frame.promise();
    return promise.awaited ? promise.awaited.CurrentWait() : promise.wait;
}

std::string Routine::Name() const {
    // The signature reads "Routine Class::Function(int)".
    std::string_view name = _frame ? _frame.promise().signature : "";
    // "Routine Hand::Throw(int)" shrinks to "Hand::Throw" and ends as "HandThrow". Without a
    // space, rfind gives npos, and adding 1 wraps to 0, so nothing is removed.
    name = name.substr(0, name.find('('));
    name.remove_prefix(name.rfind(' ') + 1);
    const std::size_t scopeEnd = name.rfind("::");
    if (scopeEnd == std::string_view::npos) return {};

    std::string_view owner = name.substr(0, scopeEnd);
    owner.remove_prefix(owner.rfind(':') + 1);
    return owner == "{anonymous}" ? std::string() : std::string(owner).append(name.substr(scopeEnd + 2));
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    return Resumption(*this);
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(Routine&& next) {
    awaited = std::move(next);
    wait = Wait::Frame();  // What is left to wait for if there is no routine.
    return Resumption(*this);
}

void Routine::promise_type::RethrowError() {
    // Cleared as it is thrown, or an error that the routine caught would be thrown again when the
    // step ends.
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}
