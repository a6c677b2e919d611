#pragma once

#include <coroutine>
#include <exception>
#include <source_location>
#include <string>
#include <utility>

#include "engine/routines/Wait.h"

/// A function that waits. It does nothing until it is started (Component::StartRoutine, Routines::Start) or awaited.
/// It can co_await a Wait, another Routine, or anything with a `Wait AsWait() const`.
///
/// Take arguments by value, make no lambda with captures a routine, and write no lambda or aggregate inside a
/// co_await expression: g++ 12 destroys it twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }

    /// Runs to the next wait and returns true, or to the end and returns false. Throws what the routine throws.
    bool Step();
    /// What the last step stopped at.
    const Wait& CurrentWait() const;
    /// The declaring class followed by the function, "HandBehaviourThrow"; empty outside a class.
    std::string Name() const;

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    /// Hands the exception that ended an awaited routine to the one that awaited it.
    struct Resumption : std::suspend_always {
        explicit Resumption(promise_type& promise) : promise(promise) {}
        void await_resume() const { promise.RethrowError(); }
        promise_type& promise;
    };

    Routine get_return_object(std::source_location where = std::source_location::current()) {
        signature = where.function_name();
        return Routine(Frame::from_promise(*this));
    }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Resumption await_transform(const Wait& next);
    Resumption await_transform(Routine&& next);
    template <class Awaitable>
    auto await_transform(const Awaitable& next) -> decltype(next.AsWait(), Resumption(*this)) {
        return await_transform(next.AsWait());
    }

    void RethrowError();

    const char* signature = "";
    Wait wait;
    Routine awaited;
    std::exception_ptr error;
};
