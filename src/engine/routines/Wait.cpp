#include "engine/routines/Wait.h"

#include "engine/scene/Time.h"

bool Wait::Advance() {
    // Sixty frames of 1/60 s must make a second although float cannot hold either exactly.
    constexpr double kSlack = 1e-5;
    switch (_kind) {
        case Kind::Seconds: return !((_secondsLeft -= Time::Delta()) > kSlack);
        case Kind::RealSeconds: return !((_secondsLeft -= Time::UnscaledDelta()) > kSlack);
        case Kind::Condition: return _condition();
        default: return true;
    }
}
