#pragma once

#include <functional>
#include <type_traits>

/// What a routine waits for: `co_await Wait::Seconds(1)`. No wait ends in the step that began it.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    Wait() = default;

    static Wait Frame() { return Wait(Kind::Frame); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait PhysicsStep() { return Wait(Kind::PhysicsStep); }
    /// Scaled time.
    static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealSeconds, seconds); }

    /// Tests the condition once a frame, from the next frame on. It must be a named variable: g++ 12 destroys a lambda
    /// twice when it is written inside a co_await expression.
    template <class Condition>
    static Wait Until(Condition&& condition) {
        static_assert(std::is_lvalue_reference_v<Condition>, "Name the condition first, then co_await it");
        Wait wait(Kind::Condition);
        wait._condition = condition;
        return wait;
    }

    /// Until a method or bool field of the object is true: `Wait::Until(this, &Hand::IsIdle)`.
    template <class Pointer, class Member>
    static Wait Until(Pointer object, Member member) {
        const auto holds = [object, member]() -> bool { return std::invoke(member, *object); };
        return Until(holds);
    }

    /// Until it is false.
    template <class Pointer, class Member>
    static Wait While(Pointer object, Member member) {
        const auto fails = [object, member] { return !std::invoke(member, *object); };
        return Until(fails);
    }

    Kind GetKind() const { return _kind; }
    /// Counts one frame off the wait and tells whether it is over.
    bool Advance();

private:
    explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _secondsLeft(seconds) {}

    Kind _kind = Kind::Frame;
    double _secondsLeft = 0;
    std::function<bool()> _condition;
};
