#pragma once

#include "engine/scene/Component.h"

class Animator;

/// A spectator: fidgets now and then, and claps for every upgrade. Its animator numbers the fidgets from 0.
class SittingCharacterAnimationBehaviour : public Component {
public:
    static constexpr char kIdle[] = "Idle";
    static constexpr char kClap[] = "Clap";
    static constexpr char kClapTrigger[] = "ClapTrigger";

    struct Setup {
        float randomAnimationInterval = 5;  ///< Seconds.
    };

    explicit SittingCharacterAnimationBehaviour(Setup setup) : _setup(setup) {}

private:
    void Awake() override;
    void OnEnable() override { _idling = StartRoutine(Idle()); }
    void OnDisable() override { _idling.Stop(); }

    Routine Idle();
    bool IsIdle() const;
    void OnUpgrade();

    Setup _setup;
    Ref<Animator> _animator;
    RoutineHandle _idling;
};
