#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Graphic;
class Text;

/// The in-game panel's countdown for the mega level. It runs whether or not the panel is open yet.
class MegaPopItTimer : public Component {
public:
    struct Setup {
        Ref<Text> timerText;
        Ref<Graphic> fill;
    };

    explicit MegaPopItTimer(Setup setup) : _setup(std::move(setup)) {}

    /// The action lapses with its owner.
    void StartTimer(Owner owner, Action onTimeOut);
    /// Shows it full and standing.
    void ResetTimer();
    /// Stops and hides it.
    void Dispose();

private:
    void ShowSeconds(int seconds);

    Setup _setup;
    Tween _countdown;
    int _secondsShown = -1;
};
